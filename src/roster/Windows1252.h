#pragma once

#include <QByteArray>
#include <QString>

// Converts between text and the Windows-1252 bytes of the member file.
// Every byte decodes to one character and every such character encodes back to the same
// byte, so a record read and written again keeps its bytes even where they are not text.
// Characters that Windows-1252 cannot hold are written as '?'.
namespace Windows1252 {
QString decode(const QByteArray &bytes);
QByteArray encode(const QString &text);
}
