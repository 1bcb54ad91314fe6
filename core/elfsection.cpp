/*
 * Reads the contents of one named section out of a little-endian ELF file, and throws
 * std::system_error with an errno code on any failure. readElfSection checks the identification
 * bytes and picks the 32- or 64-bit header types. findSection then reads the file header, the
 * section header table and the section-name string table through readAt, which turns bad offsets
 * and short reads into errors.
 */
#include "core/elfsection.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <elf.h>
#include <system_error>

namespace VersionInfo {

namespace {

[[noreturn]] void fail(int code)
{
    throw std::system_error(code, std::generic_category());
}

// Section data larger than this is not a version block.
constexpr qint64 kMaxSection = 1 << 20;

QByteArray readAt(QFile &file, qint64 offset, qint64 size)
{
    // A negative offset or size taken from the headers, or a seek that fails, marks the file as
    // malformed rather than unreadable.
    if (offset < 0 || size < 0 || !file.seek(offset))
        fail(ENOEXEC);
    QByteArray data = file.read(size);
    // A short read with no device error means the file ends early, so ENOEXEC is thrown; a device
    // error gives EIO.
    if (data.size() != size)
        fail(file.error() == QFileDevice::NoError ? ENOEXEC : EIO);
    return data;
}

template <typename Ehdr, typename Shdr> QByteArray findSection(QFile &file, const char *sectionName)
{
    const QByteArray header = readAt(file, 0, sizeof(Ehdr));
    Ehdr eh;
    std::memcpy(&eh, header.constData(), sizeof eh);
    // The entry size must equal the struct so that sectionAt can step by sizeof(Shdr). The name
    // table index must also lie inside the table before sectionAt reads it.
    if (eh.e_shoff == 0 || eh.e_shnum == 0 || eh.e_shentsize != sizeof(Shdr) ||
        eh.e_shstrndx >= eh.e_shnum)
        fail(ENODATA);
    const QByteArray table =
        readAt(file, qint64(eh.e_shoff), qint64(eh.e_shnum) * qint64(sizeof(Shdr)));
    auto sectionAt = [&table](int index) {
        Shdr sh;
        std::memcpy(&sh, table.constData() + index * sizeof(Shdr), sizeof sh);
        return sh;
    };
    const Shdr names = sectionAt(eh.e_shstrndx);
    if (qint64(names.sh_size) > kMaxSection)
        fail(ENOEXEC);
    const QByteArray strings = readAt(file, qint64(names.sh_offset), qint64(names.sh_size));
    for (int i = 0; i < eh.e_shnum; ++i) {
        const Shdr sh = sectionAt(i);
        // A name offset past the end of the string table is skipped rather than read.
        if (sh.sh_name >= uint(strings.size()))
            continue;
        if (std::strcmp(strings.constData() + sh.sh_name, sectionName) != 0)
            continue;
        // SHT_NOBITS sections take no room in the file, so there are no contents to return.
        if (sh.sh_type == SHT_NOBITS || qint64(sh.sh_size) > kMaxSection)
            fail(ENODATA);
        return readAt(file, qint64(sh.sh_offset), qint64(sh.sh_size));
    }
    fail(ENODATA);
}

} // namespace

QByteArray readElfSection(const QString &fileName, const char *sectionName)
{
    const QByteArray encoded = QFile::encodeName(fileName);
    // Checked before opening, so that a folder reports EISDIR.
    if (QFileInfo(fileName).isDir())
        fail(EISDIR);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        // QFile hides errno; ask the system for the exact reason.
        errno = 0;
        FILE *probe = std::fopen(encoded.constData(), "rb");
        // If fopen succeeds where QFile failed, errno gives no reason, so EIO is used; a zero
        // errno gives ENOENT.
        const int code = probe ? EIO : (errno ? errno : ENOENT);
        if (probe)
            std::fclose(probe);
        fail(code);
    }
    const QByteArray ident = file.read(EI_NIDENT);
    // Big-endian files are refused with ENOEXEC, along with files that lack the ELF magic.
    if (ident.size() != EI_NIDENT || std::memcmp(ident.constData(), ELFMAG, SELFMAG) != 0 ||
        ident[EI_DATA] != ELFDATA2LSB)
        fail(ENOEXEC);
    if (ident[EI_CLASS] == ELFCLASS64)
        return findSection<Elf64_Ehdr, Elf64_Shdr>(file, sectionName);
    if (ident[EI_CLASS] == ELFCLASS32)
        return findSection<Elf32_Ehdr, Elf32_Shdr>(file, sectionName);
    fail(ENOEXEC);
}

} // namespace VersionInfo
