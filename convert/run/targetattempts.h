#pragma once

#include "convert/command/encoderequest.h"
#include "convert/output/partialoutput.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

// The encodes of one output with a target size: the rates and passes planned
// from the input's length, then the output measured. One over the target is
// encoded once more at a lower rate; one well under it once more at a higher
// rate into a second hidden file, and the larger of the two that fits is
// kept. An encoder that cannot spend the higher rate is at its best quality:
// the log says so, and the smaller output stands.
class TargetAttempts
{
public:
    explicit TargetAttempts(qint64 targetBytes);
    // Removes the output kept aside and the passes' log.
    ~TargetAttempts();
    Q_DISABLE_COPY_MOVE(TargetAttempts)

    // Sets the request's rates and passes and remembers it for the encodes
    // that follow; the reason when the size cannot be reached.
    QString plan(EncodeRequest &request);
    // The first pass has ended cleanly: the request of the second.
    bool wantsSecondPass() const { return m_request.target.pass == 1; }
    const EncodeRequest &secondPass();

    // What follows an encode of the output `partial` holds.
    struct Next
    {
        QString log;                        // what the entry's log says about it
        std::optional<EncodeRequest> again; // the next encode, when there is one
        bool ok = false;                    // otherwise: whether the output may stand
        QString notice = {}; // said beside the entry's report too: why it stays well under
    };
    // `partial` may be swapped for the second hidden file (before an encode
    // at a higher rate) and back (when the first fits best). `cleanExit`:
    // the encoder ended well and the output passed its check.
    Next afterEncode(std::optional<PartialOutput> &partial, const OutputReservation &reservation,
                     bool cleanExit);

private:
    Next lower(qint64 size);
    Next raise(std::optional<PartialOutput> &partial, const OutputReservation &reservation,
               qint64 size);
    Next pickRaised(std::optional<PartialOutput> &partial, bool cleanExit);
    EncodeRequest encodeAt(int videoKbps);
    QString shareLine(qint64 size) const;

    const qint64 m_target;
    EncodeRequest m_request;                     // the last encode's
    std::unique_ptr<QTemporaryDir> m_passFolder; // the two passes' log, private and removed
    bool m_retried = false;                      // encoded once more already
    std::optional<PartialOutput> m_kept;         // the first output, while a higher rate is tried
    qint64 m_keptSize = 0;
    int m_keptKbps = 0;
};
