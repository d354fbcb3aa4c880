/*
 * Holds one picture place's bitmap or JPEG apart from the guide. pictureof copies a place out, the
 * caller works on the slot, and setpicture moves it back. fieldsof maps each place to the guide's
 * two fields for both directions.
 */
#include "pictureslot.h"

#include "guidepicture.h"
#include "tstartplanning.h"

// The JPEG is rebuilt from its bytes rather than shared, because a unique_ptr cannot be copied and
// each slot must own its own picture.
pictureslot::pictureslot(const pictureslot &other)
    : bitmap(other.bitmap)
    , jpeg(other.jpeg ? std::make_unique<tjpegplaatje>(other.jpeg->data()) : nullptr)
{
}

pictureslot &pictureslot::operator=(const pictureslot &other)
{
    if (this != &other) {
        bitmap = other.bitmap;
        jpeg = other.jpeg ? std::make_unique<tjpegplaatje>(other.jpeg->data()) : nullptr;
    }
    return *this;
}

QImage pictureslot::image() const
{
    return GuidePicture::load(bitmap, jpeg.get());
}

void pictureslot::clear()
{
    bitmap.reset();
    jpeg.reset();
}

namespace
{

struct fields {
    std::optional<QByteArray> *bitmap;
    std::unique_ptr<tjpegplaatje> *jpeg;
};

fields fieldsof(tstartplanning &guide, pictureplace place)
{
    switch (place) {
    case pictureplace::left:
        return { &guide.leftbitmap, &guide.leftjpeg };
    case pictureplace::middle:
        return { &guide.middlebitmap, &guide.middlejpeg };
    case pictureplace::right:
        return { &guide.rightbitmap, &guide.rightjpeg };
    case pictureplace::background:
        // background breaks out to the shared return below, so any value outside the four places
        // also lands on the background fields.
        break;
    }
    return { &guide.backgroundbitmap, &guide.backgroundjpeg };
}

} // namespace

pictureslot pictureof(const tstartplanning &guide, pictureplace place)
{
    const fields f = fieldsof(const_cast<tstartplanning &>(guide), place);
    pictureslot slot;
    slot.bitmap = *f.bitmap;
    if (*f.jpeg)
        slot.jpeg = std::make_unique<tjpegplaatje>((*f.jpeg)->data());
    return slot;
}

void setpicture(tstartplanning &guide, pictureplace place, pictureslot slot)
{
    const fields f = fieldsof(guide, place);
    *f.bitmap = std::move(slot.bitmap);
    *f.jpeg = std::move(slot.jpeg);
}
