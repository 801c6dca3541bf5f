#pragma once
// Paths as the file system gives them. A Linux file name is a string of
// bytes, not always valid UTF-8 (a folder named on an older system or on a
// stick in Latin-2 or Latin-1). Qt 6 decodes such bytes with replacement
// characters (QFile::decodeName, QCoreApplication::arguments and
// applicationFilePath lose them), so a path that passes through a QString
// here goes through these functions instead: every byte that is not part of
// valid UTF-8 is kept as the lone surrogate U+DC80 + byte, which valid UTF-8
// never decodes to, and comes back as that byte. A name in valid UTF-8
// converts exactly as QString::fromUtf8 and toUtf8 convert it.
#include <QString>
#include <QStringList>
#include <QUrl>

#include <string>
#include <string_view>

namespace kvx {

// The path's bytes as a QString, losslessly.
QString UtvonalQ(std::string_view bajtok);
// The bytes a QString made by UtvonalQ (or typed text) stands for.
std::string UtvonalBajtok(const QString& ut);

// The text for a message or a caption: a kept byte shows as its
// Windows-1250 character ("caf\xE9" as "café"). For display only: the
// result is no longer the path.
QString Olvashato(const QString& szoveg);
QString Olvashato(std::string_view bajtok);

// The running program's file, from the kernel's /proc/self/exe (its bytes
// as they are); empty when it cannot be read.
std::string ProgramAllomanyBajtok();

// The command line's arguments after the program's name, losslessly
// (UtvonalQ of each), after Qt has taken its own options out of argv.
QStringList ProgramArgumentumok(int argc, char** argv);

// The path a file dialog gave back, as bytes. Qt lists a folder's names
// through a lossy decoding, so a name with bytes outside UTF-8 comes back
// with replacement characters: each such part of the path is matched to the
// one entry of its folder that decodes to it. A part that matches no entry
// or more than one stays as given (a new file's name typed by the user).
std::string DialogusUtvonal(const QString& ut);

}  // namespace kvx

namespace kvx {

// The folder a file dialog starts in. Qt's dialogs list a folder through
// its lossy decoding and cannot enter one whose name is not valid UTF-8:
// such a folder is shown through a link of its readable name in a private
// folder of the temporary folder, for as long as this object lives, and the
// dialog's answer is turned back into the real folder's bytes.
class FajlDialogusKonyvtar {
public:
    explicit FajlDialogusKonyvtar(const std::string& mappa);
    ~FajlDialogusKonyvtar();
    FajlDialogusKonyvtar(const FajlDialogusKonyvtar&) = delete;
    FajlDialogusKonyvtar& operator=(const FajlDialogusKonyvtar&) = delete;

    // The folder to give the dialog.
    const QString& Ut() const { return ut_; }
    // The dialog's answer as the file system's bytes.
    std::string Valasztott(const QString& ut) const;

private:
    std::string mappa_;
    std::string link_;
    std::string linkMappa_;
    QString ut_;
};

}  // namespace kvx

namespace kvx {

// QFile::exists and QFile::remove for a path made by UtvonalQ: by its
// bytes. The removal takes files only (never a folder).
bool UtvonalLetezik(const QString& ut);
bool AllomanyTorlese(const QString& ut);

// QUrl::fromLocalFile for such a path: the address of its absolute path,
// made of its bytes.
QUrl HelyiUrl(const QString& ut);

}  // namespace kvx
