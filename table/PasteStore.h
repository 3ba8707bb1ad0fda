#pragma once

#include <QImage>

#include <vector>

// Where the pictures pasted onto the custom back outlive the program. Each
// is at most a card's 71 x 96 pixels, one pixel a logical pixel whatever
// the screen's scale, in RGB32; the oldest comes first.
class CPasteStore {
public:
    // The most pastes ever stacked; more are flattened into one (see
    // CPaintResources::PasteCustomBack), so a store need read no more.
    static constexpr size_t kMaxPastes = 16;

    virtual ~CPasteStore() = default;

    // The pastes kept by the last Save; none when nothing usable is kept.
    virtual std::vector<QImage> Load() = 0;
    // Called after every paste with all of them; false when they could not
    // be kept.
    virtual bool Save(const std::vector<QImage>& pastes) = 0;
};
