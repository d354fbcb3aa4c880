#pragma once

#include "tjpegplaatje.h"

#include <QByteArray>
#include <QImage>

#include <memory>
#include <optional>

class tstartplanning;

// The four places of a guide that hold one picture each.
enum class pictureplace { left, middle, right, background };

// One picture place's contents: a bitmap or a JPEG picture, at most one of them set. Copies
// are deep, so a dialog's working copy never shares bytes with the guide it came from.
struct pictureslot
{
    std::optional<QByteArray> bitmap;
    std::unique_ptr<tjpegplaatje> jpeg;

    pictureslot() = default;
    pictureslot(const pictureslot &other);
    pictureslot &operator=(const pictureslot &other);
    pictureslot(pictureslot &&) = default;
    pictureslot &operator=(pictureslot &&) = default;

    bool empty() const { return !bitmap && !jpeg; }
    bool isjpeg() const { return !bitmap && jpeg; }
    // The decoded picture; null when empty or undecodable.
    QImage image() const;
    void clear();
};

// A copy of what the guide holds at `place`.
pictureslot pictureof(const tstartplanning &guide, pictureplace place);
// Replaces both fields of `place` by `slot` (either may be empty).
void setpicture(tstartplanning &guide, pictureplace place, pictureslot slot);
