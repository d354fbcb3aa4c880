#pragma once

// The numbers of RVF records and item headers, as the component's own reader uses them.
namespace richtext::rvf
{

// Record types: the first integer of a header line; >= 0 is a text item in that text style.
enum recordtype {
    breakitem = -1, // horizontal line
    checkpoint = -2, // anchor on the next item
    pictureitem = -3, // picture
    hotspot = -4, // image-list image with a link
    control = -5, // embedded control
    bullet = -6, // image-list image
    background = -7, // document colour and bitmap
    versioninfo = -8, // version line
    docproperty = -9, // style collections, layout, document strings
    hotpicture = -10, // picture with a link
    listmarker = -11, // bullet or number of a list paragraph
    tabitem = -12, // tabulator
    table = -60, // table
    label = -200, // text that is not a text item
    sequence = -202, // numbered sequence
    footnote = -203, // footnote
    endnote = -204, // endnote
    notereference = -205,
};

// Text style "the paragraph style's default text style".
constexpr long long defaultstyle = 2147483647;

// Item option bits.
constexpr int optionsameparagraph = 1;
constexpr int optionpagebreak = 2;
constexpr int optionlinebreak = 4;
constexpr int optionunicode = 8;

// ParaNo of an item that continues the previous item's paragraph.
constexpr int continuesparagraph = -1;

// ReadType: how a record's last line holds its body.
enum readtype {
    readplain = 0, // text lines; a body as one hex line
    readnobody = 1, // body not saved
    readbinary = 2, // body as a binary block (32-bit length)
    readhextext = 3, // Unicode text as hex lines
};

// The kind of a doc-property record (first integer after the tag).
enum dockind {
    doctextstyles = 1,
    docparastyles = 2,
    doclayout = 3,
    docliststyles = 4,
};

// Positions in a header's tail (the integers after the tag).
constexpr int tailkind = 0; // -9
constexpr int tailbackstyle = 0; // -7
constexpr int tailbackcolour = 1; // -7
constexpr int tailtabstyle = 0; // -12
constexpr int tailbreakcolour = 0; // -1
constexpr int tailbreakstyle = 1; // -1
constexpr int tailbreakwidth = 2; // -1
constexpr int tailvalign = 0; // -3, -10, -5, -200, -202..-205
constexpr int tailimagelisttag = 0; // -4, -6
constexpr int tailimageindex = 1; // -4, -6
constexpr int taillistno = 0; // -11
constexpr int taillevel = 1; // -11
constexpr int tailstartfrom = 2; // -11
constexpr int tailreset = 3; // -11
constexpr int tailraiseevent = 0; // -2
constexpr int tailpersistent = 1; // -2

// The two flags of a checkpoint record.
constexpr int checkpointraiseevent = 1;
constexpr int checkpointpersistent = 2;

} // namespace richtext::rvf
