#pragma once

#include <locale.h>

namespace quintor {

// Numbers in the program's files and texts always use '.' as the decimal point, whatever locale the
// process runs in (a window toolkit may switch LC_NUMERIC to the user's locale). This switches the
// calling thread to the "C" locale for the lifetime of the guard.
class CLocaleScope {
  public:
    CLocaleScope() {
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
        if (cLocale != static_cast<locale_t>(0)) previous_ = uselocale(cLocale);
    }
    ~CLocaleScope() {
        if (previous_ != static_cast<locale_t>(0)) uselocale(previous_);
    }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

  private:
    locale_t previous_ = static_cast<locale_t>(0);
};

}  // namespace quintor
