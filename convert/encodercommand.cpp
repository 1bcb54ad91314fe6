/*
 * Turns an EncodeRequest into the encoder's program and arguments, and shows such a command as one
 * POSIX shell line. The arguments go in this order: overwrite, inputs, the filter switch with its
 * graph, the video encoder switches, then the output.
 */
#include "convert/encodercommand.h"

#include "convert/profiles.h"

QString shellQuote(const QString &argument)
{
    if (argument.isEmpty())
        return QStringLiteral("''");
    // Only words made of letters, digits and the listed punctuation stay unquoted; for example "a
    // b" becomes 'a b'.
    bool plain = true;
    for (const QChar c : argument) {
        const char16_t u = c.unicode();
        if (!((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
              QStringView(u"_-./:=,+@%").contains(c))) {
            plain = false;
            break;
        }
    }
    if (plain)
        return argument;
    QString quoted(QLatin1Char('\''));
    for (const QChar c : argument) {
        // A quote cannot be escaped inside single quotes, so it closes the quote, adds \' and
        // reopens: it's becomes 'it'\''s'.
        if (c == u'\'')
            quoted += QStringLiteral("'\\''");
        else
            quoted += c;
    }
    return quoted + u'\'';
}

QString EncoderCommand::text() const
{
    QString line = shellQuote(program);
    for (const QString &argument : arguments)
        line += u' ' + shellQuote(argument);
    return line;
}

QString encoderPathArgument(const QString &path)
{
    return QStringLiteral("file:") + path;
}

QStringList videoEncoderArguments(const QString &profile, bool openH264, bool haveLibopenh264)
{
    if (!openH264 || !Profiles::takesH264(profile))
        return {};
    if (haveLibopenh264)
        return {QStringLiteral("-vcodec"), QStringLiteral("libopenh264")};
    return {QStringLiteral("-vcodec"), QStringLiteral("libx264"), QStringLiteral("-pix_fmt"),
            QStringLiteral("yuv420p")};
}

EncoderCommand buildEncoderCommand(const QString &encoderProgram, const EncodeRequest &request)
{
    EncoderCommand command;
    command.program = encoderProgram;
    QStringList &args = command.arguments;
    // -y lets the encoder overwrite an output file that already exists.
    args << QStringLiteral("-y") << QStringLiteral("-i") << encoderPathArgument(request.inputPath);
    // When there is an extra input, it becomes the encoder's second input, after the main one.
    if (!request.filters.ExtraInput.isEmpty())
        args << QStringLiteral("-i") << encoderPathArgument(request.filters.ExtraInput);
    // The switch and the graph go as a pair, and the graph is added only when a switch is set.
    if (!request.filters.FilterSwitch.isEmpty())
        args << request.filters.FilterSwitch << request.filters.FilterGraph;
    args << videoEncoderArguments(request.profile, request.openH264, request.haveLibopenh264);
    // The output path comes last, after every option that applies to it.
    args << encoderPathArgument(request.outputPath);
    return command;
}
