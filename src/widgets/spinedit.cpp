/*
 * Extends QSpinBox so that a typed number outside the range is kept as intermediate input and
 * becomes the nearest bound at fixup. It also sizes the box for a short number.
 */
#include "spinedit.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

namespace
{

// Room for "-999": percentages, with a digit to spare; a longer number scrolls.
constexpr const char *widesttext = "-999";

} // namespace

SpinEdit::SpinEdit(QWidget *parent)
    : QSpinBox(parent)
{
}

std::optional<qint64> SpinEdit::typednumber(const QString &input) const
{
    QString text = input;
    if (!prefix().isEmpty() && text.startsWith(prefix()))
        text.remove(0, prefix().size());
    if (!suffix().isEmpty() && text.endsWith(suffix()))
        text.chop(suffix().size());
    bool ok = false;
    // Parsed as qint64 with the widget's locale, so a number too large for int still counts as a
    // number and can be clamped.
    const qint64 number = locale().toLongLong(text.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return number;
}

QValidator::State SpinEdit::validate(QString &input, int &pos) const
{
    const QValidator::State state = QSpinBox::validate(input, pos);
    if (state != QValidator::Invalid)
        return state;
    // Out of range is not wrong yet: leaving the field brings it to the nearest bound.
    const std::optional<qint64> number = typednumber(input);
    // Example: with a range of 0 to 100, typing 150 gives Intermediate here, and fixup later turns
    // it into 100.
    if (number && (*number < minimum() || *number > maximum()))
        return QValidator::Intermediate;
    return state;
}

void SpinEdit::fixup(QString &input) const
{
    if (const std::optional<qint64> number = typednumber(input)) {
        if (*number < minimum()) {
            input = textFromValue(minimum());
            return;
        }
        if (*number > maximum()) {
            input = textFromValue(maximum());
            return;
        }
    }
    QSpinBox::fixup(input);
}

QSize SpinEdit::sizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics(font());
    // Measures the prefix, a sample number, the suffix and a space. The style then adds the arrows
    // and frame around that width plus 4 pixels.
    const int text = metrics.horizontalAdvance(
        prefix() + QString::fromLatin1(widesttext) + suffix() + QLatin1Char(' '));
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const int height = lineEdit()->sizeHint().height();
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, QSize(text + 4, height), this);
}

QSize SpinEdit::minimumSizeHint() const
{
    // Equal to sizeHint, so a layout never shrinks the box below room for the sample number.
    return sizeHint();
}
