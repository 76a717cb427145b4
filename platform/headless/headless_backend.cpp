/*
 * Plays the platform in memory: framework calls are recorded in public fields, and scripted events
 * go to the sink that createWindow stores, so the window must be made before any event is sent.
 * Time passes only in advance, which run repeats one millisecond at a time until a quit status is
 * set. Ticks are delivered from there, and their handlers may advance the clock again.
 */
#include "platform/headless/headless_backend.h"

#include "platform/port/exception.h"

namespace qm {

void HeadlessBackend::createWindow(WindowSink& windowSink, const Rect& bounds,
                                   const std::string& caption, std::span<const std::uint8_t>) {
    sink = &windowSink;
    windowBounds = bounds;
    windowCaption = caption;
    if (madeAtScale && *madeAtScale != scale) {
        // Set before the notification, so that a sink asking displayScale() while handling it gets
        // the new scale.
        scale = *madeAtScale;
        sink->notify(DisplayScaleChanged{scale, {bounds.left, bounds.top}});
    }
}

// The sink is not told of this move; only moveByOthers and proposeMove report WindowMoved.
void HeadlessBackend::moveWindow(Point topLeft) {
    windowBounds.left = topLeft.x;
    windowBounds.top = topLeft.y;
    moves.push_back(topLeft);
}

void HeadlessBackend::resizeWindow(Size size) {
    windowBounds.width = size.width;
    windowBounds.height = size.height;
}

void HeadlessBackend::moveByOthers(Point topLeft, bool settled) {
    windowBounds.left = topLeft.x;
    windowBounds.top = topLeft.y;
    sink->notify(WindowMoved{topLeft, settled});
}

Point HeadlessBackend::proposeMove(Point topLeft) {
    // The sink's answer, not the proposal, becomes the window's place and is then reported as a
    // settled move.
    const Point at = sink->moveProposed(topLeft);
    windowBounds.left = at.x;
    windowBounds.top = at.y;
    sink->notify(WindowMoved{at, true});
    return at;
}

void HeadlessBackend::changeMonitors(std::vector<Monitor> now, Rect primary) {
    monitors = std::move(now);
    displayOrigin = {primary.left, primary.top};
    displaySize = {primary.width, primary.height};
    sink->notify(ScreensChanged{});
}

void HeadlessBackend::changeScale(DisplayScale now, Point topLeft) {
    scale = now;
    sink->notify(DisplayScaleChanged{now, topLeft});
}

Rect HeadlessBackend::primaryDisplay() {
    return {displayOrigin.x, displayOrigin.y, displaySize.width, displaySize.height};
}

std::vector<Rect> HeadlessBackend::monitorBounds() {
    std::vector<Rect> bounds;
    for (const Monitor& m : monitors) bounds.push_back(m.bounds);
    return bounds;
}

// A fixed-pitch stand-in for a font: every glyph is as wide as half the character height.
Size HeadlessBackend::textExtent(const FontRequest& font, std::string_view utf8) {
    const int height = font.height < 0 ? -font.height : font.height;
    // Counts UTF-8 code points by skipping continuation bytes, so a two-byte letter is one glyph.
    int glyphs = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++glyphs;
    // A height of -12 gives glyphs 6 wide, so "abc" measures 18 by 15.
    return {glyphs * ((height + 1) / 2), height + 3};
}

Point HeadlessBackend::clientToScreen(Point client) {
    return {windowBounds.left + client.x, windowBounds.top + client.y};
}

void HeadlessBackend::createProgressBar(const Rect& bounds, bool) {
    progressBounds = bounds;
}

TimerId HeadlessBackend::startTimer(unsigned intervalMs, TimerSink& timerSink) {
    if (timers_.size() >= timerLimit) throw OutOfResources();
    // Ids only grow, so the map's order is also the order in which timers were started.
    const TimerId id = nextId_++;
    timers_[id] = {intervalMs, now_ + intervalMs, &timerSink};
    return id;
}

std::optional<unsigned> HeadlessBackend::timerInterval(TimerId id) const {
    const auto it = timers_.find(id);
    if (it == timers_.end()) return std::nullopt;
    return it->second.interval;
}

std::vector<TimerId> HeadlessBackend::runningTimers() const {
    std::vector<TimerId> ids;
    for (const auto& [id, timer] : timers_) ids.push_back(id);
    return ids;
}

std::optional<TimerId> HeadlessBackend::nextDue(std::uint64_t until) const {
    std::optional<TimerId> best;
    // One past the limit, so that a timer due exactly at `until` still counts. The strict
    // comparison below lets the lowest id win a tie.
    std::uint64_t bestDue = until + 1;
    for (const auto& [id, timer] : timers_) {
        if (timer.due < bestDue) {
            bestDue = timer.due;
            best = id;
        }
    }
    return best;
}

void HeadlessBackend::advance(std::uint64_t ms) {
    const std::uint64_t until = now_ + ms;
    // The next timer is looked up again after every tick, because a handler may start or stop
    // timers.
    while (const auto id = nextDue(until)) {
        Timer& timer = timers_.at(*id);
        // A nested advance may have passed this due time already; the clock must not run
        // backwards.
        if (timer.due > now_) now_ = timer.due;
        // Rescheduled before the tick, since the handler may stop this timer and erase the entry
        // that `timer` refers to. With an interval of 10 started at 0, advance(25) ticks at 10 and
        // 20 and leaves 30 due.
        timer.due = now_ + timer.interval;
        timer.sink->timerTick();
    }
    // A nested loop (a box opened by a tick) may have moved the clock further already.
    if (now_ < until) now_ = until;
}

void HeadlessBackend::tick(TimerId id) {
    const auto it = timers_.find(id);
    if (it != timers_.end()) it->second.sink->timerTick();
}

int HeadlessBackend::run() {
    while (!quitStatus) advance(1);
    return *quitStatus;
}

std::optional<std::size_t> HeadlessBackend::trackPopupMenu(const std::vector<MenuEntry>& items,
                                                           Point screen) {
    menus.push_back({items, screen});
    return onMenu ? onMenu(menus.back()) : std::nullopt;
}

void HeadlessBackend::messageBox(const std::string& text, const std::string& caption,
                                 MessageIcon icon) {
    messageBoxes.push_back({text, caption, icon});
    ++openBoxes;
    // The destructor lowers the count even when the handler leaves by an exception, such as
    // HeadlessExit.
    struct Close {
        int& open;
        ~Close() { --open; }
    } close{openBoxes};
    if (onMessageBox) onMessageBox(messageBoxes.back());
}

void HeadlessBackend::accessibleChanged(std::size_t child) {
    accessibleNotices.push_back({now_, child, sink->accessibleChildren().at(child)});
}

}  // namespace qm
