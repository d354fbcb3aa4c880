/*
 * Stores RVF checkpoints on Qt text formats and reads them back. A run's or a table's checkpoint
 * uses Qt's anchor name plus two custom properties. End-of-document, end-of-cell and paragraph
 * checkpoints each use three consecutive custom properties, written and read by one shared pair of
 * helpers. Empty tags and zero flags are not stored, and a missing one reads back as an empty
 * string or 0, so either form survives a round trip.
 */
#include "checkpointformat.h"

#include "textproperties.h"

namespace richtext
{

namespace
{

// A checkpoint as three properties from `name` on: name, tag, flags.
static_assert(endcheckpointtagproperty == endcheckpointproperty + 1
    && endcheckpointflagsproperty == endcheckpointproperty + 2);
static_assert(paragraphcheckpointtagproperty == paragraphcheckpointproperty + 1
    && paragraphcheckpointflagsproperty == paragraphcheckpointproperty + 2);
// All three slots are cleared first, so a checkpoint without a tag, or no checkpoint at all,
// leaves no stale value behind.
void setproperties(QTextFormat *format, int name, const std::optional<rvfcheckpoint> &checkpoint)
{
    for (int p = name; p < name + 3; ++p)
        format->clearProperty(p);
    if (!checkpoint)
        return;
    format->setProperty(name, checkpoint->name);
    if (!checkpoint->tag.isEmpty())
        format->setProperty(name + 1, checkpoint->tag);
    if (checkpoint->flags != 0)
        format->setProperty(name + 2, checkpoint->flags);
}

// Presence depends only on the name property. For example, a stored name "a" with no tag or flags
// reads back as name "a", an empty tag and flags 0.
std::optional<rvfcheckpoint> properties(const QTextFormat &format, int name)
{
    if (!format.hasProperty(name))
        return std::nullopt;
    rvfcheckpoint checkpoint;
    checkpoint.name = format.stringProperty(name);
    checkpoint.tag = format.stringProperty(name + 1);
    checkpoint.flags = format.intProperty(name + 2);
    return checkpoint;
}

} // namespace

void setcheckpoint(QTextFormat *format, const rvfcheckpoint &checkpoint)
{
    // Only char formats get IsAnchor; a table's format carries just the name, beside its tag and
    // flags.
    if (format->isCharFormat())
        format->setProperty(QTextFormat::IsAnchor, true);
    format->setProperty(QTextFormat::AnchorName, QStringList { checkpoint.name });
    if (!checkpoint.tag.isEmpty())
        format->setProperty(checkpointtagproperty, checkpoint.tag);
    if (checkpoint.flags != 0)
        format->setProperty(checkpointflagsproperty, checkpoint.flags);
}

std::optional<rvfcheckpoint> checkpointof(const QTextFormat &format)
{
    // As QTextCharFormat::anchorNames() reads it: one name or a list.
    const QVariant value = format.property(QTextFormat::AnchorName);
    // Any value other than a string or a string list counts as no name.
    const QStringList names = value.userType() == QMetaType::QStringList ? value.toStringList()
        : value.userType() == QMetaType::QString ? QStringList { value.toString() }
                                                 : QStringList();
    if (names.isEmpty())
        return std::nullopt;
    rvfcheckpoint checkpoint;
    // When several names are present, only the first is used.
    checkpoint.name = names.first();
    checkpoint.tag = format.stringProperty(checkpointtagproperty);
    checkpoint.flags = format.intProperty(checkpointflagsproperty);
    return checkpoint;
}

void setendcheckpoint(QTextFormat *format, const std::optional<rvfcheckpoint> &checkpoint)
{
    setproperties(format, endcheckpointproperty, checkpoint);
}

std::optional<rvfcheckpoint> endcheckpointof(const QTextFormat &format)
{
    return properties(format, endcheckpointproperty);
}

void setparagraphcheckpoint(QTextFormat *format, const std::optional<rvfcheckpoint> &checkpoint)
{
    setproperties(format, paragraphcheckpointproperty, checkpoint);
}

std::optional<rvfcheckpoint> paragraphcheckpointof(const QTextFormat &format)
{
    return properties(format, paragraphcheckpointproperty);
}

} // namespace richtext
