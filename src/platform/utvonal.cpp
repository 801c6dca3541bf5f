/*
 * Every path that reaches a QString goes through UtvonalQ and comes back through UtvonalBajtok,
 * which undo each other byte for byte. Olvashato builds on the same encoding, but its result is
 * only for display. The file dialog helpers fill the gaps Qt leaves. DialogusUtvonal matches parts
 * that carry a replacement character to real folder entries. FajlDialogusKonyvtar shows a folder
 * whose name is not valid UTF-8 through a temporary symlink, for as long as the object lives, and
 * Valasztott maps the dialog's answers back under the real folder.
 */
#include "platform/utvonal.h"

#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include <filesystem>
#include <vector>

#include "common/text_codec.h"

namespace kvx {

namespace {

// Bytes 0x80..0xFF map to 0xDC80..0xDCFF (0xE9 becomes 0xDCE9); bytes below 0x80 are always valid
// UTF-8 and are never kept this way.
constexpr char16_t kMegtartottElso = 0xDC80;  // U+DC80 + byte, for 0x80..0xFF

// The length of the valid UTF-8 sequence at s[i], 0 when there is none.
std::size_t utf8Hossz(std::string_view s, std::size_t i)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    if (c < 0x80)
        return 1;
    std::size_t n = 0;
    // The allowed range of the second byte: E0 needs A0..BF (no overlong forms), ED stops at 9F
    // (no surrogates), F0 starts at 90 and F4 stops at 8F (nothing past U+10FFFF). C0, C1, F5..FF
    // and lone continuation bytes give 0.
    unsigned char also = 0x80, felso = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) also = 0xA0;
        if (c == 0xED) felso = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) also = 0x90;
        if (c == 0xF4) felso = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the input counts as invalid, so each of its bytes is kept
    // on its own.
    if (i + n > s.size())
        return 0;
    if (b(i + 1) < also || b(i + 1) > felso)
        return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (b(i + k) < 0x80 || b(i + k) > 0xBF)
            return 0;
    return n;
}

}  // namespace

QString UtvonalQ(std::string_view bajtok)
{
    if (isValidUtf8(bajtok))
        return QString::fromUtf8(bajtok.data(), static_cast<qsizetype>(bajtok.size()));
    QString ki;
    ki.reserve(static_cast<qsizetype>(bajtok.size()));
    std::size_t i = 0;
    while (i < bajtok.size()) {
        const std::size_t n = utf8Hossz(bajtok, i);
        if (n == 0) {
            // Only the lead byte is kept and the scan goes on at the next byte, so valid text
            // after it still decodes; "caf\xE9" gives c, a, f, U+DCE9.
            ki.append(QChar(static_cast<char16_t>(kMegtartottElso + (static_cast<unsigned char>(bajtok[i]) - 0x80))));
            ++i;
        } else {
            ki.append(QString::fromUtf8(bajtok.data() + i, static_cast<qsizetype>(n)));
            i += n;
        }
    }
    return ki;
}

std::string UtvonalBajtok(const QString& ut)
{
    std::string ki;
    ki.reserve(static_cast<std::size_t>(ut.size()));
    const qsizetype n = ut.size();
    qsizetype kezdet = 0;
    // Runs of ordinary text are converted at once; a kept byte goes back as
    // itself. A lone surrogate is never half of a pair: a high surrogate
    // before it makes it part of a character.
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = ut[i].unicode();
        // A low surrogate right after a high surrogate is the second half of a real character
        // outside the BMP, so it stays in the run.
        const bool megtartott = c >= kMegtartottElso && c <= 0xDCFF && !(i > 0 && ut[i - 1].isHighSurrogate());
        if (!megtartott)
            continue;
        // The text before the kept byte is written first, which keeps the order of the bytes.
        ki += ut.mid(kezdet, i - kezdet).toUtf8().toStdString();
        ki.push_back(static_cast<char>(0x80 + (c - kMegtartottElso)));
        kezdet = i + 1;
    }
    ki += ut.mid(kezdet).toUtf8().toStdString();
    return ki;
}

QString Olvashato(const QString& szoveg)
{
    QString ki = szoveg;
    for (qsizetype i = 0; i < ki.size(); ++i) {
        const char16_t c = ki[i].unicode();
        if (c >= kMegtartottElso && c <= 0xDCFF && !(i > 0 && ki[i - 1].isHighSurrogate())) {
            const char b = static_cast<char>(0x80 + (c - kMegtartottElso));
            const QString jel = QString::fromUtf8(QByteArray::fromStdString(cp1250ToUtf8(std::string_view(&b, 1))));
            // Exactly one character replaces one, so i stays in step with the string; a byte with
            // no conversion shows as U+FFFD.
            ki.replace(i, 1, jel.isEmpty() ? QString(QChar(0xFFFD)) : jel.left(1));
        }
    }
    return ki;
}

QString Olvashato(std::string_view bajtok) { return Olvashato(UtvonalQ(bajtok)); }

std::string ProgramAllomanyBajtok()
{
    std::vector<char> puffer(4096);
    for (;;) {
        // readlink writes no terminating NUL, and a result that fills the buffer may be cut short,
        // so the buffer doubles and the call is retried.
        const ssize_t n = ::readlink("/proc/self/exe", puffer.data(), puffer.size());
        if (n < 0)
            return {};
        if (static_cast<std::size_t>(n) < puffer.size())
            return std::string(puffer.data(), static_cast<std::size_t>(n));
        puffer.resize(puffer.size() * 2);
    }
}

QStringList ProgramArgumentumok(int argc, char** argv)
{
    QStringList l;
    // Index 0 is the program's name; the loop also stops at the first null entry.
    for (int i = 1; i < argc && argv && argv[i]; ++i)
        l << UtvonalQ(argv[i]);
    return l;
}

std::string DialogusUtvonal(const QString& ut)
{
    const std::string egyenes = UtvonalBajtok(ut);
    // Only a path that does not exist and holds a replacement character needs resolving; anything
    // else goes back as its direct bytes.
    if (egyenes.empty() || ::access(egyenes.c_str(), F_OK) == 0 || !ut.contains(QChar(0xFFFD)))
        return egyenes;
    // Part by part from the root: each part with a replacement character is
    // looked up in the folder found so far.
    const QStringList reszek = ut.split(u'/');
    std::string ki;
    for (qsizetype r = 0; r < reszek.size(); ++r) {
        const QString& resz = reszek[r];
        if (r > 0)
            ki.push_back('/');
        std::string bajtok = UtvonalBajtok(resz);
        if (resz.contains(QChar(0xFFFD))) {
            const std::string mappa = ki.empty() ? std::string(".") : ki;
            if (DIR* d = ::opendir(mappa.c_str())) {
                std::string talalt;
                int talalatok = 0;
                while (const dirent* e = ::readdir(d)) {
                    const std::string nev(e->d_name);
                    if (QFile::decodeName(QByteArray::fromStdString(nev)) == resz) {
                        talalt = nev;
                        ++talalatok;
                    }
                }
                ::closedir(d);
                // No match, or two entries that decode to the same text, leave the typed bytes as
                // they are.
                if (talalatok == 1)
                    bajtok = talalt;
            }
        }
        ki += bajtok;
    }
    return ki;
}

}  // namespace kvx

namespace kvx {

bool UtvonalLetezik(const QString& ut)
{
    const std::string b = UtvonalBajtok(ut);
    return !b.empty() && ::access(b.c_str(), F_OK) == 0;
}

bool AllomanyTorlese(const QString& ut)
{
    const std::string b = UtvonalBajtok(ut);
    struct stat st {};
    // lstat makes a symlink be removed itself, never its target.
    if (b.empty() || ::lstat(b.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    return ::unlink(b.c_str()) == 0;
}

QUrl HelyiUrl(const QString& ut)
{
    std::error_code ec;
    // When the absolute path cannot be formed, the relative bytes are used. The encoding then
    // keeps '/' and turns bytes outside UTF-8 into %XX.
    std::string b = std::filesystem::absolute(UtvonalBajtok(ut), ec).string();
    if (ec)
        b = UtvonalBajtok(ut);
    return QUrl::fromEncoded(QByteArray("file://") + QByteArray::fromStdString(b).toPercentEncoding("/"));
}

FajlDialogusKonyvtar::FajlDialogusKonyvtar(const std::string& mappa) : mappa_(mappa)
{
    // "/" keeps its single slash, and filename() below gets the last folder's name.
    while (mappa_.size() > 1 && mappa_.back() == '/')
        mappa_.pop_back();
    ut_ = UtvonalQ(mappa_);
    if (isValidUtf8(mappa_))
        return;
    std::string minta = QFile::encodeName(QDir::tempPath()).toStdString() + "/kavarex-dialogus-XXXXXX";
    if (!::mkdtemp(minta.data()))
        return;
    linkMappa_ = minta;
    // A link name cannot hold '/', and "", "." or ".." would not name a new entry, so "mappa"
    // stands in for them.
    QString nev = Olvashato(std::filesystem::path(mappa_).filename().string());
    nev.replace(u'/', u'_');
    if (nev.isEmpty() || nev == QStringLiteral(".") || nev == QStringLiteral(".."))
        nev = QStringLiteral("mappa");
    const std::string link = linkMappa_ + "/" + nev.toUtf8().toStdString();
    // On failure link_ stays empty, so the dialog gets the lossy ut_ and Valasztott maps nothing.
    if (::symlink(mappa_.c_str(), link.c_str()) != 0) {
        ::rmdir(linkMappa_.c_str());
        linkMappa_.clear();
        return;
    }
    link_ = link;
    ut_ = QString::fromUtf8(QByteArray::fromStdString(link_));
}

FajlDialogusKonyvtar::~FajlDialogusKonyvtar()
{
    // Only the link goes; the real folder it points to is untouched.
    if (!link_.empty())
        ::unlink(link_.c_str());
    if (!linkMappa_.empty())
        ::rmdir(linkMappa_.c_str());
}

std::string FajlDialogusKonyvtar::Valasztott(const QString& ut) const
{
    const std::string b = DialogusUtvonal(ut);
    // The '/' check keeps a sibling such as link_ + "2" from counting as inside the link; link_ +
    // "/a.txt" becomes mappa_ + "/a.txt".
    if (!link_.empty() && (b == link_ || (b.size() > link_.size() && b.starts_with(link_) && b[link_.size()] == '/')))
        return mappa_ + b.substr(link_.size());
    return b;
}

}  // namespace kvx
