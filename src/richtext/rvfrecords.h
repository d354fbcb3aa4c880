#pragma once

// What is known and what is guessed about RVF records, in one place, so that one edit
// follows when real blocks show the truth. Every value marked "guess" is unverified.
namespace richtext::rvf {

// Record types (the first integer of a header line; >= 0 is a text item's style).
enum recordtype {
    breakitem = -1,       // horizontal line (certain)
    checkpoint = -2,      // guess
    pictureitem = -3,     // guess
    hotspot = -4,         // certain
    control = -5,         // guess
    bullet = -6,          // certain
    background = -7,      // certain
    versioninfo = -8,     // certain
    docproperty = -9,     // guess
    hotpicture = -10,     // guess
    listmarker = -11,     // guess
    tabitem = -12,        // certain
    table = -60,          // guess
};

// Positions of the integer fields in an item header line, after the record type (guess:
// StyleNo LineCount ParaNo ItemOptions DataFormat Tag; version 1.0 lacks ItemOptions).
struct headerlayout
{
    int linecount;
    int parano;
    int options;    // -1: not present
    int dataformat;
    int fields;     // integers before the tag
};
constexpr headerlayout layout12 = {1, 2, 3, 4, 5};
constexpr headerlayout layout10 = {1, 2, -1, 3, 4};

// Item option bits (guess, from the order of the component's item option set).
constexpr int optionsameparagraph = 1;
constexpr int optionpagebreak = 2;
constexpr int optionlinebreak = 4;
constexpr int optionunicode = 8;

// ParaNo -1 means "continues the paragraph" (certain for the component's API, guess for RVF).
constexpr int continuesparagraph = -1;

// Lines of a picture record before its body: item name, then class name (guess).
constexpr int picturenamelines = 2;

} // namespace richtext::rvf
