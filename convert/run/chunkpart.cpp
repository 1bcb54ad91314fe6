/*
 * Builds the request for one part of a chunked entry, and the probe arguments and test used to
 * check a part that was kept from an earlier run.
 */
#include "convert/run/chunkpart.h"

#include "convert/command/encodercommand.h"

EncodeRequest chunkPartRequest(const EncodeRequest &whole, const ChunkRange *chunk,
                               const QString &outputPath)
{
    EncodeRequest request = whole;
    // Each part is one file, so any segment pattern from the whole-file request is dropped.
    request.segmentPattern.clear();
    EncodePart part;
    if (!chunk) {
        part.stream = EncodePart::Stream::Sound;
    } else {
        // The chunk's seek range and start time restrict the encode to its own picture.
        part.seekFrom = chunk->seekFrom;
        part.length = chunk->seekLength;
        part.start = chunk->start;
    }
    request.part = part;
    request.outputPath = outputPath;
    return request;
}

QStringList partCheckArguments(const QString &path)
{
    // Every packet read, no error.
    return {QStringLiteral("-v"),
            QStringLiteral("error"),
            QStringLiteral("-count_packets"),
            QStringLiteral("-show_entries"),
            QStringLiteral("stream=nb_read_packets"),
            QStringLiteral("-of"),
            QStringLiteral("csv=p=0"),
            encoderPathArgument(path)};
}

bool partCheckPassed(bool cleanExit, const QByteArray &answer)
{
    bool counted = false;
    // Only a single positive number passes: "1520\n" passes, while "0", empty text, or a count
    // followed by error text appended by the caller all fail.
    return cleanExit && answer.trimmed().toLongLong(&counted) > 0 && counted;
}
