#pragma once

#include "table/PasteStore.h"

#include <QString>

// The pictures pasted onto the custom back, kept in the user's data folder
// as one PNG, so that the next start shows the back the player last saw.
//
// The pastes are kept, not the back composed from them: the placeholder
// under a small paste is drawn for the screen's scale and each paste is
// scaled on its own, so only the pastes themselves give the same back at
// every scale. They lie one under the other in one picture, left-aligned,
// the oldest at the top, with their sizes in the PNG's text.
//
// As with the match files, the file is replaced in one step, and a file
// that cannot be ours (damaged, too big, not a PNG, not a regular file, a
// link) counts as absent and is moved aside under a name of its own.
class CCustomBackFile final : public CPasteStore {
public:
    // An empty folder keeps nothing. Nothing is read before Load.
    explicit CCustomBackFile(QString folder);

    QString Path() const;
    std::vector<QImage> Load() override;
    bool Save(const std::vector<QImage>& pastes) override;

    // Far more than the most pastes take; a larger file is not one of ours.
    static constexpr qint64 kMaxBytes = 1024 * 1024;

private:
    QString m_folder;
};
