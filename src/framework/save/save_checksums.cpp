/*
 * Remembers FNV-1a hashes of recently written saves, newest first, so that bytes read back can be
 * recognised. Load parses the list file once, Check looks a hash up in memory, and Add puts a new
 * hash in front and rewrites the file. Check never loads by itself, so Load or Add has to run
 * before its verdict reflects the file.
 */
#include "framework/save/save_checksums.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "engine/core/fnv1a.h"
#include "engine/files/atomic_write.h"
#include "engine/log.h"

namespace Korvane {
namespace {

constexpr std::string_view kPrefix = "fnv1a64 ";
constexpr std::size_t kListBytes = 4096;  // a handful of short lines

std::optional<std::vector<std::uint64_t>> ParseList(std::string_view text) {
    std::vector<std::uint64_t> sums;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            return std::nullopt;  // every line the list writes ends
        }
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (line.substr(0, kPrefix.size()) != kPrefix) {
            return std::nullopt;
        }
        const std::string_view hex = line.substr(kPrefix.size());
        std::uint64_t sum = 0;
        const auto [last, error] = std::from_chars(hex.data(), hex.data() + hex.size(), sum, 16);
        // from_chars also accepts shorter numbers and stops at the first non-digit, so the end
        // position and the length are checked too: "ff" is refused, "00000000000000ff" gives 255.
        if (error != std::errc{} || last != hex.data() + hex.size() || hex.size() != 16) {
            return std::nullopt;
        }
        sums.push_back(sum);
    }
    return sums;
}

std::string WriteList(const std::vector<std::uint64_t>& sums) {
    std::string text;
    for (std::uint64_t sum : sums) {
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(sum));
        text.append(kPrefix).append(hex).push_back('\n');
    }
    return text;
}

}  // namespace

std::uint64_t SaveChecksums::Of(std::string_view bytes) {
    return engine::Fnv1a64(bytes);
}

void SaveChecksums::Load(engine::FileSystem& files) {
    if (_loaded) {
        return;
    }
    _loaded = true;
    std::string text;
    const engine::ReadStatus status = files.Read(_file, kListBytes, text);
    if (status == engine::ReadStatus::Missing) {
        return;
    }
    _sums = status == engine::ReadStatus::Ok ? ParseList(text) : std::nullopt;
    if (!_sums) {
        engine::Log::Warning("Save checksums ", _file.string(),
                             " are unreadable; the save files are not checked");
    }
}

SaveChecksums::Verdict SaveChecksums::Check(std::string_view bytes) const {
    if (!_sums) {
        return Verdict::Unchecked;
    }
    const bool listed = std::find(_sums->begin(), _sums->end(), Of(bytes)) != _sums->end();
    return listed ? Verdict::Intact : Verdict::Damaged;
}

bool SaveChecksums::Add(engine::FileSystem& files, std::string_view bytes,
                        const std::vector<std::string>& onDisk) {
    Load(files);
    std::vector<std::uint64_t> sums;
    if (_sums) {
        sums = *_sums;
    } else {
        // With no usable list, the saves already on disk are hashed first; otherwise the new list
        // would name only `bytes` and Check would call those files Damaged.
        for (const std::string& file : onDisk) {
            sums.push_back(Of(file));
        }
    }
    const std::uint64_t sum = Of(bytes);
    // Erasing first keeps this hash from appearing twice and moves a repeated one to the front: A,
    // B plus B becomes B, A. The resize then drops from the end.
    std::erase(sums, sum);
    sums.insert(sums.begin(), sum);
    if (sums.size() > kKept) {
        sums.resize(kKept);
    }
    if (!engine::WriteFileAtomically(files, _file, WriteList(sums))) {
        return false;  // the write logged why
    }
    // Replaced only after the write succeeds, so a failed Add leaves the list in memory as it was
    // before.
    _sums = std::move(sums);
    _loaded = true;
    return true;
}

}  // namespace Korvane
