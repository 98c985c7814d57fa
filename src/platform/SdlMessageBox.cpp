// The error box: SDL's simple message box, which needs no running video
// subsystem, so it can also report that the window itself failed.
//
// Two things of SDL's box are taken in hand here. Its X11 box draws the
// text in the C library's locale, which it takes from the environment:
// without one (a launcher with a bare environment) it stops at the first
// umlaut. So the box gets a UTF-8 locale when one exists, and text it
// can show whole when none does. And it draws in a child process (its
// Wayland box runs a helper program): such a child dies with the game.
#include <SDL.h>
#include <langinfo.h>
#include <locale.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "platform/SdlDevice.h"
#include "platform/Utf8.h"

namespace zx {

namespace {

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// The locale that setlocale(LC_ALL, "") takes from the environment.
std::string EnvironmentLocale() {
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        if (Set(name)) return std::getenv(name);
    }
    return "C";
}

bool IsUtf8Locale(const std::string& name) {
    const locale_t locale = newlocale(LC_CTYPE_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return false;
    const bool utf8 = std::strcmp(nl_langinfo_l(CODESET, locale), "UTF-8") == 0;
    freelocale(locale);
    return utf8;
}

// The text with every character a plain ASCII box can show: umlauts
// written out, typographic quotes and the ellipsis as ASCII.
std::string PlainText(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = NextCodePoint(utf8, i);
        switch (c) {
            case U'\u00E4': out += "ae"; break;
            case U'\u00F6': out += "oe"; break;
            case U'\u00FC': out += "ue"; break;
            case U'\u00C4': out += "Ae"; break;
            case U'\u00D6': out += "Oe"; break;
            case U'\u00DC': out += "Ue"; break;
            case U'\u00DF': out += "ss"; break;
            case U'\u201E':
            case U'\u201C': out += '"'; break;
            case U'\u2026': out += "..."; break;
            default: out += c < 0x80 ? static_cast<char>(c) : '?';
        }
    }
    return out;
}

// Sets LC_ALL for the time of the box, and puts it back.
class LocaleForBox {
public:
    explicit LocaleForBox(const char* name) {
        if (const char* old = std::getenv("LC_ALL")) old_ = old;
        setenv("LC_ALL", name, 1);
    }
    ~LocaleForBox() {
        if (old_) {
            setenv("LC_ALL", old_->c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
    }
    LocaleForBox(const LocaleForBox&) = delete;
    LocaleForBox& operator=(const LocaleForBox&) = delete;

private:
    std::optional<std::string> old_;
};

// A child forked while a box is shown dies with the process that shows
// it, also when that one is killed: a box must not outlive its game.
std::atomic<pid_t> gBoxParent{0};

void ChildOfBox() {
    const pid_t parent = gBoxParent.load();
    if (parent == 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The game ended between the fork and the line above.
    if (getppid() != parent) _exit(1);
}

}  // namespace

bool SdlDevice::ShowErrorBox(const std::string& title, const std::string& message, const SdlDevice* over) {
    // Without a display there is nobody to click the box away; a driver
    // that shows nothing would leave the program waiting for that click.
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) return false;
    if (const char* driver = std::getenv("SDL_VIDEODRIVER");
        driver != nullptr && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) {
        return false;
    }
    static const bool atForkInstalled = pthread_atfork(nullptr, nullptr, ChildOfBox) == 0;
    (void)atForkInstalled;

    std::optional<LocaleForBox> locale;
    std::string text = message;
    std::string shownTitle = title;
    if (!IsUtf8Locale(EnvironmentLocale())) {
        if (IsUtf8Locale("C.UTF-8")) {
            locale.emplace("C.UTF-8");
        } else {
            text = PlainText(text);
            shownTitle = PlainText(shownTitle);
        }
    }
    SDL_Window* parent = over != nullptr ? over->window_ : nullptr;
    if (parent != nullptr && (SDL_GetWindowFlags(parent) & SDL_WINDOW_SHOWN) == 0) parent = nullptr;
    gBoxParent.store(getpid());
    const bool shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, shownTitle.c_str(), text.c_str(), parent) == 0;
    gBoxParent.store(0);
    return shown;
}

}  // namespace zx
