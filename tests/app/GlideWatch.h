#pragma once

#include "table/ZelView.h"

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

// Calls `take` once in each glide of the view, `afterMs` into it: a
// picture taken then shows the card on its way, clear of where it set out.
class CGlideWatch {
public:
    CGlideWatch(const CZelView& view, int afterMs, std::function<void()> take)
    {
        m_timer.setInterval(2);
        QObject::connect(&m_timer, &QTimer::timeout, [this, &view, afterMs, take = std::move(take)] {
            if (!view.Gliding()) {
                m_sinceGlide.invalidate();
                return;
            }
            if (!m_sinceGlide.isValid()) {
                m_sinceGlide.start();
                m_taken = false;
            } else if (!m_taken && m_sinceGlide.elapsed() > afterMs) {
                take();
                m_taken = true;
            }
        });
        m_timer.start();
    }

    void Stop() { m_timer.stop(); }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceGlide;
    bool m_taken = false;
};
