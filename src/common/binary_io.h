#pragma once
// Little-endian field-by-field reading and writing of our binary files.
// The reader never reads past its end: every read is checked, and a failed
// read leaves the reader in the failed state so that a caller can test once
// after a group of fields.
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace kvx {

class BinReader {
public:
    explicit BinReader(std::span<const std::uint8_t> data) : data_(data) {}

    std::size_t size() const { return data_.size(); }
    std::size_t pos() const { return pos_; }
    std::size_t remaining() const { return ok_ ? data_.size() - pos_ : 0; }
    bool ok() const { return ok_; }
    bool atEnd() const { return pos_ >= data_.size(); }
    // True when n more bytes can be read.
    bool has(std::size_t n) const { return ok_ && data_.size() - pos_ >= n; }

    bool u8(std::uint8_t& v);
    bool i8(std::int8_t& v);
    bool u16(std::uint16_t& v);
    bool i16(std::int16_t& v);
    bool u32(std::uint32_t& v);
    bool i32(std::int32_t& v);
    bool u64(std::uint64_t& v);
    bool i64(std::int64_t& v);
    bool f32(float& v);
    bool f64(double& v);
    bool boolean(bool& v);
    bool bytes(void* dst, std::size_t n);
    bool bytes(std::vector<std::uint8_t>& dst, std::size_t n);
    bool skip(std::size_t n);
    bool seek(std::size_t p);

    // Convenience forms; a failed read gives 0 and sets the failed state.
    std::uint8_t u8() { std::uint8_t v = 0; u8(v); return v; }
    std::uint16_t u16() { std::uint16_t v = 0; u16(v); return v; }
    std::int16_t i16() { std::int16_t v = 0; i16(v); return v; }
    std::uint32_t u32() { std::uint32_t v = 0; u32(v); return v; }
    std::int32_t i32() { std::int32_t v = 0; i32(v); return v; }
    std::uint64_t u64() { std::uint64_t v = 0; u64(v); return v; }
    std::int64_t i64() { std::int64_t v = 0; i64(v); return v; }
    float f32() { float v = 0; f32(v); return v; }
    double f64() { double v = 0; f64(v); return v; }

private:
    bool take(void* dst, std::size_t n);
    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

class BinWriter {
public:
    void u8(std::uint8_t v) { buf_.push_back(v); }
    void i8(std::int8_t v) { buf_.push_back(static_cast<std::uint8_t>(v)); }
    void u16(std::uint16_t v);
    void i16(std::int16_t v) { u16(static_cast<std::uint16_t>(v)); }
    void u32(std::uint32_t v);
    void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
    void u64(std::uint64_t v);
    void i64(std::int64_t v) { u64(static_cast<std::uint64_t>(v)); }
    void f32(float v);
    void f64(double v);
    void boolean(bool v) { u8(v ? 1 : 0); }
    void bytes(const void* src, std::size_t n);
    void bytes(std::span<const std::uint8_t> src) { bytes(src.data(), src.size()); }
    void zeros(std::size_t n) { buf_.insert(buf_.end(), n, 0); }
    // Overwrites an already written 32-bit field (for counts known only later).
    void patchU32(std::size_t at, std::uint32_t v);

    std::size_t size() const { return buf_.size(); }
    const std::vector<std::uint8_t>& data() const { return buf_; }
    std::vector<std::uint8_t>& data() { return buf_; }

private:
    std::vector<std::uint8_t> buf_;
};

// True when `path` names a regular file (a symbolic link counts as what it
// points to). A directory, a device, a pipe or a socket is not one.
bool RendesAllomany(const std::string& path);

// Opens a regular file for reading: -1 for anything else (errno EISDIR for a
// directory, EINVAL for a device, pipe or socket), which is never read: a
// pipe would wait for a writer and a directory has no content to read. The
// descriptor is closed on exec.
int RendesAllomanyMegnyitasa(const std::string& path);

// std::fopen of a regular file only: a mode that reads ("r", "r+") opens an
// existing regular file and nothing else; a mode that writes ("w", "a")
// refuses an existing name that is not a regular file, so a directory,
// device or pipe by the name is never opened, truncated or waited on.
std::FILE* RendesAllomanyFopen(const std::string& path, const char* mode);

// Reads a whole regular file. False when it cannot be opened or read, and
// when the name is not a regular file.
bool readWholeFile(const std::string& path, std::vector<std::uint8_t>& out);

// Writes a file safely: to a new temporary file beside it (path + ".tmp" and
// a unique tail, created exclusively, never through a symbolic link), flushed
// to the disk, then renamed over the old file, whose permission bits it keeps;
// the folder is flushed after the rename. Where the target's name is so long
// that the tail would pass the file system's name limit, the temporary file
// has a short name of its own in the same folder ("kvx" + the target's
// extension + the tail). False on any failure, in which case the old file is
// untouched, the temporary file is removed and errno tells the reason
// (ENAMETOOLONG for a name the file system refuses).
bool writeFileAtomic(const std::string& path, std::span<const std::uint8_t> data);
bool writeFileAtomic(const std::string& path, std::string_view text);

// writeFileAtomic for a writer that writes the file itself: the temporary
// file is made as writeFileAtomic makes its own and written through Leiro();
// Befejezes flushes it, closes it and gives it the target's name. One that
// was not given its name is removed when this object goes.
class AtomiIras {
public:
    // Nyitva() is false when the temporary file could not be made; errno
    // tells the reason.
    explicit AtomiIras(std::string path);
    ~AtomiIras();
    AtomiIras(const AtomiIras&) = delete;
    AtomiIras& operator=(const AtomiIras&) = delete;

    bool Nyitva() const { return fd_ >= 0; }
    int Leiro() const { return fd_; }
    // False on any failure, the temporary file removed and errno telling
    // the reason (ENAMETOOLONG for a target's name the file system refuses).
    bool Befejezes();

private:
    void elvetes();
    std::string path_;
    std::string tmp_;
    int fd_ = -1;
};

// writeFileAtomic for a library that writes a file by a name it opens itself
// and does not report the writes that failed (Qt's printer writing a PDF):
// the library is given Nev(), the writing end of a pipe, and every byte that
// comes through it is written here into writeFileAtomic's temporary file,
// each write checked. A full disk or a failed write is then this object's
// failure, seen while the library writes on (Hibakod) and at Befejezes,
// instead of a short file that takes the target's name.
class AtomiCsatornaIras {
public:
    // Nyitva() is false when the temporary file or the pipe could not be
    // made; errno tells the reason.
    explicit AtomiCsatornaIras(std::string path);
    // Abandons the file as Megszakitas does.
    ~AtomiCsatornaIras();
    AtomiCsatornaIras(const AtomiCsatornaIras&) = delete;
    AtomiCsatornaIras& operator=(const AtomiCsatornaIras&) = delete;

    bool Nyitva() const { return iro_ >= 0 && iras_ && iras_->Nyitva(); }
    // The name the library opens and writes ("/proc/self/fd/N").
    std::string Nev() const;
    // The errno of the first write into the temporary file that failed, 0
    // while none did.
    int Hibakod() const { return hiba_.load(std::memory_order_acquire); }
    // Called once the library has closed the name: waits for the bytes it
    // wrote, then completes the file as AtomiIras::Befejezes does. False
    // when anything failed, the temporary file removed and errno telling
    // the reason.
    bool Befejezes();
    // Waits for the bytes on their way and removes the temporary file.
    void Megszakitas();

private:
    bool lezaras();
    void masolas();
    std::unique_ptr<AtomiIras> iras_;
    int olvaso_ = -1;
    int iro_ = -1;
    std::thread masolo_;
    std::atomic<int> hiba_{0};
    std::atomic<bool> lezarva_{false};
    // Written by the copier, read once it ended.
    std::uint64_t irva_ = 0;
    bool nyitvaHagyta_ = false;
};

// The reason of a failed write that the user can act on, as a sentence to
// add to the save's message ("Az állomány neve túl hosszú." for a name the
// file system refuses); empty for the others.
std::string MentesHibaOka(int hibakod);

// The name is one writeFileAtomic's temporary files get: the target's name,
// ".tmp", the writer's process id, "." and 16 hexadecimal digits. `cel`
// receives the target's name and `pid` the process id.
bool AtomiIrasIdeiglenesNev(std::string_view nev, std::string* cel = nullptr, long* pid = nullptr);

// A write past the process's file-size limit (ulimit -f) then fails with an
// error like a full disk, instead of the limit's signal ending the program
// with the temporary file left behind. Called once at start.
void FajlmeretJelzesKikapcsolasa();

}  // namespace kvx
