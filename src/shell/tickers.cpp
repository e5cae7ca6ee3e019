/*
 * Draws a random line ahead of time and shows it when its turn comes. Both tickers share
 * pick_line() and show_line(); one is driven by a flag that update() polls, the other by an
 * endless routine.
 */
#include "shell/tickers.hpp"

#include "platform/clock/random.hpp"
#include "platform/core/entry.hpp"
#include "platform/scene/schema.hpp"
#include "platform/ui/text.hpp"

namespace razmgah {
namespace {

constexpr int most_chat_lines = 14;

}  // namespace

// Defined here and not in the header, so only tickers described in this file can use it.
template <class T>
void ChatTicker::describe_lines(Schema<T>& schema) {
    schema.field("tx1", &ChatTicker::tx1);
    schema.field("GameChat", &ChatTicker::GameChat);
    schema.field("numberOfMessages", &ChatTicker::numberOfMessages);
    schema.field("message", &ChatTicker::message);
}

void ChatTicker::pick_line() {
    // The upper bound is exclusive: 14 gives 1 to 13.
    message = random().range(1, numberOfMessages);
}

void ChatTicker::show_line() const {
    if (!GameChat || message < 1 || message > most_chat_lines || message > std::ssize(tx1)) return;
    GameChat->set_text(entry(tx1, message - 1));
}

void world_chatFA::describe(Schema<world_chatFA>& schema) {
    describe_lines(schema);
    schema.field("a", &world_chatFA::a);
    schema.operation("DESTROYER", &world_chatFA::DESTROYER);
}

void world_chatFA::start() {
    pick_line();
    update();
}

void world_chatFA::update() {
    // `a` stays "t" through the first wait, so without line_due_ every frame would start another
    // routine.
    if (a == "t" && !line_due_) show_next();
}

TimedRoutine world_chatFA::show_next() {
    line_due_ = true;
    co_await real_seconds(4);
    show_line();
    a = "f";
    line_due_ = false;
    co_await real_seconds(4);
    pick_line();
    a = "t";
}

void PAUSE_MENUCHAT::describe(Schema<PAUSE_MENUCHAT>& schema) {
    describe_lines(schema);
    schema.operation("Chat", &PAUSE_MENUCHAT::Chat);
}

void PAUSE_MENUCHAT::start() {
    // The routine waits a second before its first Chat(), which leaves time for the pick below.
    keep_chatting();
    pick_line();
}

void PAUSE_MENUCHAT::Chat() {
    show_line();
    pick_line();
}

TimedRoutine PAUSE_MENUCHAT::keep_chatting() {
    co_await seconds(1);
    for (;;) {
        Chat();
        co_await seconds(5);
    }
}

}  // namespace razmgah
