/*
 * Turns the argument list into an AppOptions, or into one message about the first thing wrong. The
 * parser walks the list once, left to right; an option that takes a value moves the shared index
 * past it, and its branch checks that value before the walk goes on. Rules that span two options
 * wait until the walk is over. The options reach the result only at the very end, so a rejected
 * line carries an error and no options.
 */
#include "engine/app/command_line.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// The whole text must be the number: from_chars stops at the first character it can't use, so
// "12x" fails because ptr falls short of end, and an empty text fails through ec. In the "12x"
// case `out` already holds 12, so use it only after true.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// std::stod throws on text with no number and on values out of range, which the catch turns into
// false. It also stops early, so "1.5s" is refused because 3 of its 4 characters were used, and it
// accepts "inf" and "nan", which isfinite refuses.
bool ParseDouble(const std::string& text, double& out) {
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

}  // namespace

std::string CommandLineUsage() {
    return "usage: elemix [--headless] [--frames N] [--dt SECONDS] [--data-dir DIR]\n"
           "              [--screenshot PATH] [--script FILE] [--gallery DIR]\n"
           "              [--share ELEMENT_ID --share-out FILE.png]\n"
           "              [--size WIDTHxHEIGHT] [--set KEY=VALUE]... [--verbose]\n"
           "              [--from-notification ID]\n"
           "       elemix [--data-dir DIR] --show-reminder ID\n";
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult result;
    AppOptions options;
    // Returns a copy of the result with `options` still empty, since they are stored only after
    // the last check. A helpRequested set earlier on the line stays set.
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves the loop's own index, so the walk doesn't see the value again as an option. The
        // next argument is taken as it stands, even with a leading dash: that is how "--frames -1"
        // reaches its range check.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad option later on the line still gives an error.
            result.helpRequested = true;
        } else if (arg == "--frames") {
            if (!value(v) || !ParseInt(v, options.frames) || options.frames < 0) {
                return fail("--frames needs a whole number of frames, 0 or more");
            }
            options.framesGiven = true;
        } else if (arg == "--dt") {
            if (!value(v) || !ParseDouble(v, options.dt) || options.dt <= 0.0 ||
                options.dt > 10.0) {
                return fail("--dt needs a number of seconds above 0 (at most 10)");
            }
        } else if (arg == "--data-dir") {
            if (!value(options.dataDir) || options.dataDir.empty()) {
                return fail("--data-dir needs a folder");
            }
        } else if (arg == "--screenshot") {
            if (!value(options.screenshot) || options.screenshot.empty()) {
                return fail("--screenshot needs a file path");
            }
        } else if (arg == "--script") {
            if (!value(options.script) || options.script.empty()) {
                return fail("--script needs a file path");
            }
        } else if (arg == "--gallery") {
            if (!value(options.gallery) || options.gallery.empty()) {
                return fail("--gallery needs a folder");
            }
        } else if (arg == "--share") {
            if (!value(options.shareElement) || options.shareElement.empty()) {
                return fail("--share needs an element id");
            }
        } else if (arg == "--share-out") {
            if (!value(options.shareOut) || options.shareOut.empty()) {
                return fail("--share-out needs a file path");
            }
        } else if (arg == "--size") {
            // A missing value and a missing 'x' both end up as npos. "1080x2400" splits at index 4
            // into 1080 and 2400; in "10x20x30" the height text is "20x30", which ParseInt
            // refuses. The lower bounds keep 0 free to mean that no size was given.
            const size_t x = value(v) ? v.find('x') : std::string::npos;
            if (x == std::string::npos || !ParseInt(v.substr(0, x), options.width) ||
                !ParseInt(v.substr(x + 1), options.height) || options.width < 90 ||
                options.height < 160 || options.width > 8192 || options.height > 8192) {
                return fail("--size needs WIDTHxHEIGHT in pixels, such as 1080x2400");
            }
        } else if (arg == "--set") {
            // Splits at the first '=', so "a=b=c" sets a to "b=c" and "a=" sets an empty value,
            // while "=b" has no key and is refused. When a key is repeated, the last value wins.
            const size_t eq = value(v) ? v.find('=') : std::string::npos;
            if (eq == std::string::npos || eq == 0) {
                return fail("--set needs KEY=VALUE");
            }
            options.settings[v.substr(0, eq)] = v.substr(eq + 1);
        } else if (arg == "--from-notification") {
            // Parsed into a local because the option is an optional: 0 is a valid id here, so only
            // an empty optional can mean the option was absent.
            int id = 0;
            if (!value(v) || !ParseInt(v, id) || id < 0) {
                return fail("--from-notification needs a notification id, 0 or more");
            }
            options.fromNotification = id;
        } else if (arg == "--show-reminder") {
            int id = 0;
            if (!value(v) || !ParseInt(v, id) || id < 1) {
                return fail("--show-reminder needs a reminder id, 1 or more");
            }
            options.showReminder = id;
        } else {
            return fail("unknown option: " + arg);
        }
    }
    // Checked after the loop so the two may come in either order. Their branches refuse empty
    // values, so an empty string here means the option was not given.
    if (options.shareElement.empty() != options.shareOut.empty()) {
        return fail("--share and --share-out go together");
    }
    result.options = options;
    return result;
}

}  // namespace engine
