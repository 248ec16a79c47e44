#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

struct JsonLimits {
    std::size_t maxBytes = 8 * 1024 * 1024;
    // Deep enough for any record we write, shallow enough that code which walks a value
    // recursively (dump, comparison, from_json) can never run out of stack.
    std::size_t maxDepth = 64;
};

// Parses JSON from outside the program (a file on disk, a fuzzer) without throwing and
// without recursion per nesting level. Besides malformed text and invalid UTF-8 it
// rejects what could not be read back faithfully or safely: text over the size cap,
// nesting deeper than the depth cap, and numbers that overflow (1e400, integers beyond
// 64 bits, which the library would otherwise silently turn into inexact floats).
// Objects keep their member order; a repeated member keeps the later value.
std::optional<nlohmann::ordered_json> ParseUntrustedJson(std::string_view text,
                                                         const JsonLimits& limits = {});

}  // namespace engine
