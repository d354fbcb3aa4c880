#pragma once

#include <QSpinBox>

#include <optional>

// A whole-number spin edit that takes a typed value outside its range and, when the field is
// left, shows and keeps the nearest bound instead; a plain QSpinBox refuses such keys without
// a sign, so the author never learns why the number did not change.
class SpinEdit : public QSpinBox
{
    Q_OBJECT
public:
    explicit SpinEdit(QWidget *parent = nullptr);

    // Wide enough for a few digits rather than for the largest number of the range.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

private:
    // The number `input` holds without prefix and suffix, when it is one.
    std::optional<qint64> typednumber(const QString &input) const;
};
