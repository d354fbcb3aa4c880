#pragma once

#include <QByteArray>
#include <QString>

// Guide texts are Windows-1252. The five unassigned bytes map to the C1 controls of the
// same value and back, so an unchanged guide reads and writes to the same bytes.
QString decodewin1252(const char *data, qsizetype size);
inline QString decodewin1252(const QByteArray &bytes) { return decodewin1252(bytes.constData(), bytes.size()); }

// False when a character has no Windows-1252 byte; `out` then holds '?' in its place.
bool encodewin1252(const QString &text, QByteArray *out);
bool isencodablewin1252(const QString &text);

// Writes text.size() bytes at `out`; a character without a byte becomes '?'.
void encodewin1252into(const QString &text, char *out);
