// Feeds arbitrary bytes to the preamble's RTF reader and checks what the panel relies on:
// reading ends, every character of the document costs at least one byte of input (but for
// the places to wrap put into long words), and a second read into the same document gives
// the same text.
#include "appearance/RtfReader.h"

#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

static void check(bool condition)
{
    if (!condition)
        std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextDocument document;
    const bool complete = RtfReader::read(bytes, document);
    check(document.characterCount() <= qsizetype(size + size / RtfReader::LongestUnbrokenRun) + 1);
    check(!complete || bytes.trimmed().startsWith("{\\rtf"));

    const QString text = document.toRawText();
    check(RtfReader::read(bytes, document) == complete);
    check(document.toRawText() == text);
    return 0;
}
