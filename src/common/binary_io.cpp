/*
 * Reads and writes little-endian binary data in memory, and reads and replaces files on disk while
 * opening nothing but regular files. BinReader walks a byte buffer through take, where a read past
 * the end clears its ok_ flag, and BinWriter appends fixed-width little-endian values to its
 * buffer. AtomiIras writes into an exclusively created temporary file beside the target and, in
 * Befejezes, syncs it and renames it over the target; if it is dropped unfinished, the temporary
 * is removed. AtomiCsatornaIras puts a pipe in front of an AtomiIras, so a library that only takes
 * a file name can write to Nev() while a thread copies the bytes into the file. It must end with
 * Befejezes or Megszakitas, which close the writing end and join that thread.
 */
#include "common/binary_io.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace kvx {

// Hosts with a mixed byte order are refused; the byte assembly below does not depend on which of
// the two it is.
static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big);

// A read past the end moves nothing and clears ok_; seek below also refuses once ok_ is cleared.
bool BinReader::take(void* dst, std::size_t n)
{
    if (!has(n)) {
        ok_ = false;
        return false;
    }
    // A zero-length take copies nothing, so dst is not touched then.
    if (n)
        std::memcpy(dst, data_.data() + pos_, n);
    pos_ += n;
    return true;
}

namespace {
// Builds the value lowest byte first, so the bytes 0x34, 0x12 give 0x1234 on any host.
template <typename T>
T fromLE(const std::uint8_t* p)
{
    T v = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        v = static_cast<T>(v | (static_cast<T>(p[i]) << (8 * i)));
    return v;
}
template <typename T>
void toLE(std::vector<std::uint8_t>& buf, T v)
{
    for (std::size_t i = 0; i < sizeof(T); ++i)
        buf.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}
}  // namespace

bool BinReader::u8(std::uint8_t& v) { return take(&v, 1); }
bool BinReader::i8(std::int8_t& v) { return take(&v, 1); }

bool BinReader::u16(std::uint16_t& v)
{
    std::uint8_t b[2];
    if (!take(b, 2)) return false;
    v = fromLE<std::uint16_t>(b);
    return true;
}
// The signed reads reinterpret the unsigned value as two's complement: 0xFFFF reads as -1.
bool BinReader::i16(std::int16_t& v)
{
    std::uint16_t u;
    if (!u16(u)) return false;
    v = static_cast<std::int16_t>(u);
    return true;
}
bool BinReader::u32(std::uint32_t& v)
{
    std::uint8_t b[4];
    if (!take(b, 4)) return false;
    v = fromLE<std::uint32_t>(b);
    return true;
}
bool BinReader::i32(std::int32_t& v)
{
    std::uint32_t u;
    if (!u32(u)) return false;
    v = static_cast<std::int32_t>(u);
    return true;
}
bool BinReader::u64(std::uint64_t& v)
{
    std::uint8_t b[8];
    if (!take(b, 8)) return false;
    v = fromLE<std::uint64_t>(b);
    return true;
}
bool BinReader::i64(std::int64_t& v)
{
    std::uint64_t u;
    if (!u64(u)) return false;
    v = static_cast<std::int64_t>(u);
    return true;
}
// The four bytes are taken as the float's bit pattern, not converted from an integer.
bool BinReader::f32(float& v)
{
    std::uint32_t u;
    if (!u32(u)) return false;
    v = std::bit_cast<float>(u);
    return true;
}
bool BinReader::f64(double& v)
{
    std::uint64_t u;
    if (!u64(u)) return false;
    v = std::bit_cast<double>(u);
    return true;
}
// Any non-zero byte reads as true.
bool BinReader::boolean(bool& v)
{
    std::uint8_t b;
    if (!u8(b)) return false;
    v = b != 0;
    return true;
}
bool BinReader::bytes(void* dst, std::size_t n) { return take(dst, n); }
// On a short buffer dst keeps its old contents.
bool BinReader::bytes(std::vector<std::uint8_t>& dst, std::size_t n)
{
    if (!has(n)) {
        ok_ = false;
        return false;
    }
    dst.assign(data_.begin() + static_cast<std::ptrdiff_t>(pos_), data_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
    pos_ += n;
    return true;
}
bool BinReader::skip(std::size_t n)
{
    if (!has(n)) {
        ok_ = false;
        return false;
    }
    pos_ += n;
    return true;
}
// The end of the buffer (p == size) is a valid position; anything past it fails.
bool BinReader::seek(std::size_t p)
{
    if (!ok_ || p > data_.size()) {
        ok_ = false;
        return false;
    }
    pos_ = p;
    return true;
}

void BinWriter::u16(std::uint16_t v) { toLE(buf_, v); }
void BinWriter::u32(std::uint32_t v) { toLE(buf_, v); }
void BinWriter::u64(std::uint64_t v) { toLE(buf_, v); }
void BinWriter::f32(float v) { u32(std::bit_cast<std::uint32_t>(v)); }
void BinWriter::f64(double v) { u64(std::bit_cast<std::uint64_t>(v)); }
void BinWriter::bytes(const void* src, std::size_t n)
{
    const auto* p = static_cast<const std::uint8_t*>(src);
    buf_.insert(buf_.end(), p, p + n);
}
// Only the bytes that fall inside the buffer are overwritten; the buffer never grows, so `at` must
// come from an earlier write.
void BinWriter::patchU32(std::size_t at, std::uint32_t v)
{
    for (std::size_t i = 0; i < 4 && at + i < buf_.size(); ++i)
        buf_[at + i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}

// stat follows symbolic links, so a link to a regular file counts as one.
bool RendesAllomany(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int RendesAllomanyMegnyitasa(const std::string& path)
{
    // Without waiting: a pipe by the name would block the open until a
    // writer comes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        // When fstat itself fails, st stays zeroed and the error reported is EINVAL.
        const int hiba = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        errno = hiba;
        return -1;
    }
    // Blocking mode is restored so later reads wait for data as usual.
    const int jelzok = ::fcntl(fd, F_GETFL);
    if (jelzok >= 0)
        ::fcntl(fd, F_SETFL, jelzok & ~O_NONBLOCK);
    return fd;
}

// Only the first mode character picks the flags and a '+' anywhere makes it read-write; the whole
// mode string still goes to fdopen.
std::FILE* RendesAllomanyFopen(const std::string& path, const char* mode)
{
    const std::string_view m(mode ? mode : "");
    if (m.empty())
        return nullptr;
    const bool plusz = m.find('+') != std::string_view::npos;
    int jelzok = O_CLOEXEC | O_NONBLOCK;
    switch (m[0]) {
    case 'r': jelzok |= plusz ? O_RDWR : O_RDONLY; break;
    case 'w': jelzok |= (plusz ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC; break;
    case 'a': jelzok |= (plusz ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND; break;
    default: errno = EINVAL; return nullptr;
    }
    // A name that is there but is no regular file is refused before it is
    // opened: opening a device or a pipe can already do something, and
    // O_TRUNC must reach regular files only.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return nullptr;
    }
    // The file is opened without O_TRUNC; it is truncated only after fstat shows it is regular.
    const int fd = ::open(path.c_str(), jelzok & ~O_TRUNC, 0666);
    if (fd < 0)
        return nullptr;
    // The name may have changed between the look and the open.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int hiba = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        errno = hiba;
        return nullptr;
    }
    if ((jelzok & O_TRUNC) && ::ftruncate(fd, 0) != 0) {
        const int hiba = errno;
        ::close(fd);
        errno = hiba;
        return nullptr;
    }
    const int fl = ::fcntl(fd, F_GETFL);
    if (fl >= 0)
        ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
    // On fdopen failure the descriptor is closed here, and errno keeps the fdopen error.
    std::FILE* f = ::fdopen(fd, mode);
    if (!f) {
        const int hiba = errno;
        ::close(fd);
        errno = hiba;
    }
    return f;
}

// `out` changes only on success; on failure errno holds the error of the step that failed.
bool readWholeFile(const std::string& path, std::vector<std::uint8_t>& out)
{
    const int fd = RendesAllomanyMegnyitasa(path);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && st.st_size >= 0;
    std::vector<std::uint8_t> buf;
    if (ok) {
        try {
            // A huge reported size can make reserve throw; that counts as a failure, not a crash.
            buf.reserve(static_cast<std::size_t>(st.st_size));
        } catch (const std::exception&) {
            ok = false;
        }
    }
    // Read to the end, whatever the size said: a file may grow or shrink.
    std::uint8_t darab[1 << 16];
    while (ok) {
        const ssize_t k = ::read(fd, darab, sizeof darab);
        if (k < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
        } else if (k == 0) {
            break;
        } else {
            try {
                buf.insert(buf.end(), darab, darab + k);
            } catch (const std::exception&) {
                ok = false;
            }
        }
    }
    // Saved before close, which may overwrite errno.
    const int hiba = errno;
    ::close(fd);
    if (!ok) {
        errno = hiba;
        return false;
    }
    out.swap(buf);
    return true;
}

// Returns a message only for ENAMETOOLONG and an empty string for every other code.
std::string MentesHibaOka(int hibakod)
{
    if (hibakod == ENAMETOOLONG)
        return "Az állomány neve túl hosszú.";
    return {};
}

namespace {

// Creates a new temporary file beside `path`, exclusively: an existing name,
// and a symbolic link planted there in particular, is never opened, so the
// write cannot reach another file. The mode asked for is the one a new file
// gets (the umask applies).
int ujIdeiglenes(const std::string& path, std::string& tmp)
{
    std::random_device rd;
    const std::filesystem::path cel(path);
    const std::string nev = cel.filename().string();
    // The longest name the folder takes; Linux file systems take 255 bytes.
    std::filesystem::path mappa = cel.parent_path();
    // The limit is asked of the target's folder, "." for a bare name.
    long nevKorlat = ::pathconf(mappa.empty() ? "." : mappa.c_str(), _PC_NAME_MAX);
    if (nevKorlat <= 0)
        nevKorlat = 255;
    // Only a name that is already taken leads to another try, up to 100 names; any other open
    // error returns -1 with errno set.
    for (int proba = 0; proba < 100; ++proba) {
        char utotag[48];
        // The tail has the form ".tmp<pid>.<16 hex digits>", the shape AtomiIrasIdeiglenesNev
        // recognizes.
        std::snprintf(utotag, sizeof utotag, ".tmp%ld.%08x%08x", static_cast<long>(::getpid()),
                      static_cast<unsigned>(rd()), static_cast<unsigned>(rd()));
        if (nev.size() + std::strlen(utotag) <= static_cast<std::size_t>(nevKorlat)) {
            tmp = path + utotag;
        } else {
            // A short name of its own in the same folder: "kvx", the
            // target's extension (a leftover is known by it) and the tail.
            std::string kiterjesztes = cel.extension().string();
            // An extension longer than 16 bytes is left out, so the short name stays short.
            if (kiterjesztes.size() > 16)
                kiterjesztes.clear();
            const std::string rovid = "kvx" + kiterjesztes + utotag;
            tmp = path.substr(0, path.size() - nev.size()) + rovid;
        }
        // O_EXCL makes the open fail on an existing name, and O_NOFOLLOW refuses a link in the
        // last component.
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Loops over partial writes and retries when interrupted; returns false with errno from the
// failing write.
bool mindentIr(int fd, const std::uint8_t* p, std::size_t n)
{
    while (n > 0) {
        const ssize_t k = ::write(fd, p, n);
        if (k < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += k;
        n -= static_cast<std::size_t>(k);
    }
    return true;
}

// Makes the rename itself durable: the folder's entry is flushed too.
void mappaSzinkron(const std::string& path)
{
    std::filesystem::path mappa = std::filesystem::path(path).parent_path();
    if (mappa.empty())
        mappa = ".";
    const int fd = ::open(mappa.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened is skipped without a report: the rename has already happened.
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

AtomiIras::AtomiIras(std::string path) : path_(std::move(path))
{
    // A directory, device or pipe by the name is the user's: it is not
    // replaced by a file.
    struct stat mar {};
    // A symbolic link is accepted: the rename replaces the link itself, not the file it points to.
    if (::lstat(path_.c_str(), &mar) == 0 && !S_ISREG(mar.st_mode) && !S_ISLNK(mar.st_mode)) {
        errno = S_ISDIR(mar.st_mode) ? EISDIR : EINVAL;
        return;
    }
    fd_ = ujIdeiglenes(path_, tmp_);
    if (fd_ < 0)
        return;
    // A file that is replaced keeps its permission bits.
    struct stat regi {};
    // stat follows a link, so the bits come from the file the link points to; if fchmod fails, the
    // temporary is discarded and no descriptor stays open.
    if (::stat(path_.c_str(), &regi) == 0 && S_ISREG(regi.st_mode) && ::fchmod(fd_, regi.st_mode & 07777) != 0)
        elvetes();
}

// errno is restored so that cleanup during unwinding leaves a caller's error code intact.
AtomiIras::~AtomiIras()
{
    const int hiba = errno;
    elvetes();
    errno = hiba;
}

void AtomiIras::elvetes()
{
    if (fd_ < 0)
        return;
    const int hiba = errno;
    ::close(fd_);
    ::unlink(tmp_.c_str());
    fd_ = -1;
    errno = hiba;
}

// Order is fsync, close, rename, folder sync; the first failure wins, its errno is returned, and
// the temporary is removed.
bool AtomiIras::Befejezes()
{
    if (fd_ < 0)
        return false;
    bool ok = ::fsync(fd_) == 0;
    int hiba = ok ? 0 : errno;
    if (::close(fd_) != 0 && ok) {
        ok = false;
        hiba = errno;
    }
    // The descriptor is closed at this point, so elvetes will not close it again.
    fd_ = -1;
    if (ok) {
        ok = ::rename(tmp_.c_str(), path_.c_str()) == 0;
        hiba = errno;
    }
    if (!ok) {
        ::unlink(tmp_.c_str());
        errno = hiba;
        return false;
    }
    // Runs only after a successful rename; a second Befejezes returns false, since fd_ is already
    // -1.
    mappaSzinkron(path_);
    return true;
}

// Without an open AtomiIras no pipe or thread is made, and iras_ is left as it is.
AtomiCsatornaIras::AtomiCsatornaIras(std::string path) : iras_(std::make_unique<AtomiIras>(std::move(path)))
{
    if (!iras_->Nyitva())
        return;
    int cso[2];
    if (::pipe2(cso, O_CLOEXEC) != 0) {
        const int hiba = errno;
        iras_.reset();
        errno = hiba;
        return;
    }
    olvaso_ = cso[0];
    iro_ = cso[1];
    try {
        // The thread gets `this`, so the object must not move while the thread runs.
        masolo_ = std::thread(&AtomiCsatornaIras::masolas, this);
    } catch (const std::system_error&) {
        ::close(olvaso_);
        ::close(iro_);
        olvaso_ = iro_ = -1;
        iras_.reset();
        // A failed thread start leaves no pipe and no temporary, and reports EAGAIN.
        errno = EAGAIN;
    }
}

AtomiCsatornaIras::~AtomiCsatornaIras()
{
    const int hiba = errno;
    Megszakitas();
    errno = hiba;
}

// The name reaches the pipe's writing end only while iro_ is open; after lezaras it holds -1.
std::string AtomiCsatornaIras::Nev() const
{
    return "/proc/self/fd/" + std::to_string(iro_);
}

void AtomiCsatornaIras::masolas()
{
    std::vector<std::uint8_t> darab(1 << 16);
    // compare_exchange keeps the first error only; a zero code is stored as EIO, so a failure
    // always reads as non-zero.
    const auto hibas = [this](int kod) {
        int nincs = 0;
        hiba_.compare_exchange_strong(nincs, kod != 0 ? kod : EIO, std::memory_order_acq_rel);
    };
    for (;;) {
        pollfd p{olvaso_, POLLIN, 0};
        // The one-second timeout lets the loop notice lezarva_ even while a writer keeps the pipe
        // open without writing.
        const int k = ::poll(&p, 1, 1000);
        if (k < 0) {
            if (errno == EINTR)
                continue;
            hibas(errno);
            nyitvaHagyta_ = true;
            return;
        }
        if (k == 0) {
            // The library still holds the name after it said it ended: what
            // it wrote is not known to be whole. The reading end stays open,
            // so that a late write of its meets no broken pipe.
            if (lezarva_.load(std::memory_order_acquire)) {
                hibas(EIO);
                nyitvaHagyta_ = true;
                return;
            }
            continue;
        }
        const ssize_t n = ::read(olvaso_, darab.data(), darab.size());
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            hibas(errno);
            nyitvaHagyta_ = true;
            return;
        }
        // End of file comes only when every copy of the writing end is closed, ours included
        // (lezaras closes it).
        if (n == 0)
            return;  // every writer has closed it
        // After a failure the rest is read and dropped: the library writes
        // on to its end unblocked, and the failure is told when it ends.
        if (Hibakod() == 0) {
            errno = 0;
            if (mindentIr(iras_->Leiro(), darab.data(), static_cast<std::size_t>(n)))
                irva_ += static_cast<std::uint64_t>(n);
            else
                hibas(errno);
        }
    }
}

// Can be called more than once: closed descriptors are set to -1 and the joined thread is no
// longer joinable.
bool AtomiCsatornaIras::lezaras()
{
    if (iro_ >= 0) {
        ::close(iro_);
        iro_ = -1;
    }
    // Set only after our writing end is closed, so the thread ends on its own if no other writer
    // remains.
    lezarva_.store(true, std::memory_order_release);
    if (masolo_.joinable())
        masolo_.join();
    // A read end the thread left open on purpose stays open.
    if (olvaso_ >= 0 && !nyitvaHagyta_)
        ::close(olvaso_);
    olvaso_ = -1;
    if (const int hiba = Hibakod()) {
        errno = hiba;
        return false;
    }
    return true;
}

void AtomiCsatornaIras::Megszakitas()
{
    lezaras();
    iras_.reset();
}

// Whether the file was open is checked before lezaras, since a failed constructor leaves iras_
// empty.
bool AtomiCsatornaIras::Befejezes()
{
    const bool nyitva = iras_ && iras_->Nyitva();
    bool ok = lezaras();
    int hiba = errno;
    if (ok && !nyitva) {
        ok = false;
        hiba = EBADF;
    }
    // Every byte that came through the pipe is in the file, and nothing else.
    struct stat st {};
    // The file size must equal the bytes copied; any other size means something else wrote to the
    // file.
    if (ok && (::fstat(iras_->Leiro(), &st) != 0 || static_cast<std::uint64_t>(st.st_size) != irva_)) {
        ok = false;
        hiba = EIO;
    }
    if (ok) {
        ok = iras_->Befejezes();
        hiba = errno;
    }
    // Destroying the AtomiIras deletes a temporary that was not renamed.
    iras_.reset();  // a temporary file that took no name goes
    if (!ok)
        errno = hiba;
    return ok;
}

// Writes the whole span into a temporary, then renames it into place; a failure leaves the target
// as it was.
bool writeFileAtomic(const std::string& path, std::span<const std::uint8_t> data)
{
    AtomiIras iras(path);
    if (!iras.Nyitva() || !mindentIr(iras.Leiro(), data.data(), data.size()))
        return false;
    return iras.Befejezes();
}

// Example: "a.bin.tmp42.0123456789abcdef" gives the target "a.bin" and the pid 42.
bool AtomiIrasIdeiglenesNev(std::string_view nev, std::string* cel, long* pid)
{
    const std::size_t tmp = nev.rfind(".tmp");
    // A name that starts with ".tmp" has no target part and is refused.
    if (tmp == std::string_view::npos || tmp == 0)
        return false;
    std::string_view farok = nev.substr(tmp + 4);
    const std::size_t pont = farok.find('.');
    // The pid must be 1 to 10 digits, followed by exactly 16 characters after the dot.
    if (pont == 0 || pont == std::string_view::npos || pont > 10 || farok.size() - pont - 1 != 16)
        return false;
    long p = 0;
    for (const char c : farok.substr(0, pont)) {
        if (c < '0' || c > '9')
            return false;
        p = p * 10 + (c - '0');
    }
    for (const char c : farok.substr(pont + 1))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    if (cel)
        *cel = std::string(nev.substr(0, tmp));
    if (pid)
        *pid = p;
    return true;
}

// With SIGXFSZ ignored, a write over the file size limit fails with EFBIG instead of ending the
// process.
void FajlmeretJelzesKikapcsolasa() { ::signal(SIGXFSZ, SIG_IGN); }

// The text's characters are passed on unchanged as bytes.
bool writeFileAtomic(const std::string& path, std::string_view text)
{
    return writeFileAtomic(path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace kvx
