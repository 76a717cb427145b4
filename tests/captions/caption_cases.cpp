/*
 * Builds the inputs of the caption tests from the form's own labels and from computeReadout. One
 * list crosses separators, memory totals, shares in use and page-file sizes into single texts; the
 * other pairs the texts of two readouts whose available memory differs by one step.
 */
#include "caption_cases.h"

#include <cstdint>
#include <variant>

#include "readout/readout.h"
#include "widget/form1_description.h"

namespace qm {

namespace {

constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;

void addReadout(std::vector<std::string>& all, const Readout& r) {
    all.insert(all.end(), {r.used, r.total, r.percent, r.pageFile});
}

}  // namespace

std::vector<FontRequest> labelFonts() {
    std::vector<FontRequest> fonts;
    for (const auto& component : form1Description().components)
        if (const auto* label = std::get_if<LabelSettings>(&component))
            fonts.push_back(label->font);
    return fonts;
}

std::vector<std::string> captions() {
    std::vector<std::string> all;
    for (const auto& component : form1Description().components)
        if (const auto* label = std::get_if<LabelSettings>(&component))
            all.push_back(label->caption);
    const std::uint64_t totals[] = {512 * kMiB, 3957 * kMiB + 4096, 24104 * kMiB + 12345,
                                    std::uint64_t{1} << 40, 0};
    const double shares[] = {0, 0.001, 1.0 / 7, 0.5, 0.87654, 1, 1.25};
    const std::uint64_t pageFiles[] = {0, 2048 * kMiB, 70001 * kMiB + 777};
    for (const char* separator : {".", ",", "\xd9\xab"}) {
        for (const std::uint64_t total : totals) {
            for (const double share : shares) {
                for (const std::uint64_t pageFile : pageFiles) {
                    // The share is the part in use: 0.5 of 512 MiB leaves 256 MiB available.
                    const auto avail = static_cast<std::uint64_t>(double(total) * (1 - share));
                    addReadout(all,
                               computeReadout({total, avail, pageFile, pageFile / 3}, separator));
                }
            }
        }
    }
    return all;
}

std::vector<std::pair<std::string, std::string>> captionChanges() {
    const std::uint64_t total = 24104 * kMiB + 12345;
    const std::uint64_t pageFile = 2048 * kMiB;
    // Available memory: ordinary, and just above and below powers of ten of megabytes used.
    const std::uint64_t avails[] = {total / 3, total - 1000 * kMiB + 3 * kMiB,
                                    total - 100 * kMiB + 1, total - 10 * kMiB + 4096};
    // Steps are bytes added to the memory in use. From 997 MiB, the 16 MiB step passes 1000 MiB;
    // from one byte under 100 MiB, the step of 1 reaches it exactly.
    const std::int64_t steps[] = {1,
                                  -1,
                                  4096,
                                  4 * 4096 * 1024LL,
                                  -4 * 4096 * 1024LL,
                                  1LL << 30,
                                  -(1LL << 30),
                                  5 * kMiB + 123457};
    std::vector<std::pair<std::string, std::string>> changes;
    for (const char* separator : {".", "\xd9\xab"}) {
        for (const std::uint64_t avail : avails) {
            for (const std::int64_t step : steps) {
                // The cast wraps a negative step modulo 2^64 and the subtraction wraps back, so -1
                // gives avail + 1. With the step of -1 GiB, every starting point but the first
                // ends with more available than the total.
                const std::uint64_t moved = avail - static_cast<std::uint64_t>(step);
                const Readout a = computeReadout({total, avail, pageFile, avail / 8}, separator);
                const Readout b = computeReadout({total, moved, pageFile, moved / 8}, separator);
                // The total is the same in both readouts, so its text is left out. A step too
                // small to show gives a pair of equal texts, which the caller has to skip if it
                // needs a change.
                changes.emplace_back(a.used, b.used);
                changes.emplace_back(a.percent, b.percent);
                changes.emplace_back(a.pageFile, b.pageFile);
            }
        }
    }
    return changes;
}

}  // namespace qm
