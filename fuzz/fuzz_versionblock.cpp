// Any bytes as a program file and as a version block: the ELF reader and
// the block parser never crash, and a block that parses reads back the
// same after being written out again.
#include "core/elfsection.h"
#include "core/versioninfo.h"

#include <QFile>
#include <QTemporaryFile>

#include <cstdint>
#include <cstdlib>
#include <system_error>

namespace {

// Compares what a round trip must keep: whether a fixed part exists and its four version words,
// the translations, and each table's key and entries in order.
bool same(const VersionBlock &a, const VersionBlock &b)
{
    if (a.fixed.has_value() != b.fixed.has_value() || a.translations != b.translations ||
        a.tables.size() != b.tables.size())
        return false;
    if (a.fixed && (a.fixed->fileVersionMS != b.fixed->fileVersionMS ||
                    a.fixed->fileVersionLS != b.fixed->fileVersionLS ||
                    a.fixed->productVersionMS != b.fixed->productVersionMS ||
                    a.fixed->productVersionLS != b.fixed->productVersionLS))
        return false;
    for (qsizetype i = 0; i < a.tables.size(); ++i)
        if (a.tables[i].key != b.tables[i].key || a.tables[i].entries != b.tables[i].entries)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // A parse failure arrives as std::system_error and ends only this half; any other exception
    // leaves the entry point.
    try {
        const VersionBlock block = parseVersionBlock(bytes);
        const VersionBlock again = parseVersionBlock(serializeVersionBlock(block));
        if (!same(block, again))
            std::abort();
    } catch (const std::system_error &) {
    }

    // One temporary file is opened on the first call, never deleted, and reused for every input.
    static QTemporaryFile *file = [] {
        auto *f = new QTemporaryFile;
        f->open();
        return f;
    }();
    // Truncating and rewinding stop a shorter input from leaving the previous input's tail behind,
    // and the flush lets the readers, which open the file by name, see the bytes.
    file->resize(0);
    file->seek(0);
    file->write(bytes);
    file->flush();
    try {
        VersionInfo::readElfSection(file->fileName(), kVersionSection);
    } catch (const std::system_error &) {
    }
    try {
        ExecutableVersionData data;
        readExecutableVersionData(file->fileName(), data);
    } catch (const std::system_error &) {
    }
    // This call has no handler, so any exception from it ends the run.
    readFileVersionMs(file->fileName());
    return 0;
}
