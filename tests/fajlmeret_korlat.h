#pragma once
// A write fault the tests can cause: while a FajlmeretKorlat lives, a write
// that reaches past `korlat` bytes of any file of the process writes what
// fits and then fails (EFBIG), as on a disk that filled up there. It is the
// process's file-size limit (ulimit -f), its signal ignored as the program
// ignores it; the old limit comes back when the object goes.
#include <sys/resource.h>

#include <algorithm>

#include "common/binary_io.h"

namespace kvx::testing {

class FajlmeretKorlat {
public:
    explicit FajlmeretKorlat(rlim_t korlat)
    {
        FajlmeretJelzesKikapcsolasa();
        beallitva_ = ::getrlimit(RLIMIT_FSIZE, &regi_) == 0;
        if (!beallitva_)
            return;
        rlimit uj = regi_;
        uj.rlim_cur = std::min(korlat, regi_.rlim_max);
        beallitva_ = ::setrlimit(RLIMIT_FSIZE, &uj) == 0;
    }
    ~FajlmeretKorlat()
    {
        if (beallitva_)
            ::setrlimit(RLIMIT_FSIZE, &regi_);
    }
    FajlmeretKorlat(const FajlmeretKorlat&) = delete;
    FajlmeretKorlat& operator=(const FajlmeretKorlat&) = delete;
    bool Beallitva() const { return beallitva_; }

private:
    rlimit regi_{};
    bool beallitva_ = false;
};

}  // namespace kvx::testing
