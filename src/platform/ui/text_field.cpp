/*
 * Keeps a one-line field, its label, placeholder and caret in step. Typing and erasing both go
 * through change_to(), which stores the new text, shows it and then fires on_change; show() also
 * runs each late update, which makes the caret blink.
 */
#include "platform/ui/text_field.hpp"

#include "platform/clock/clock.hpp"
#include "platform/scene/schema.hpp"
#include "platform/text/utf8.hpp"

namespace razmgah {

void TextField::describe(Schema<TextField>& schema) {
    schema.field("text", &TextField::text);
    schema.field("label", &TextField::label);
    schema.field("placeholder", &TextField::placeholder);
    schema.field("password", &TextField::password);
    schema.field("max_length", &TextField::max_length);
    schema.field("interactable", &TextField::interactable);
    schema.field("on_change", &TextField::on_change);
    schema.field("on_end_edit", &TextField::on_end_edit);
}

void TextField::begin_editing() {
    editing_ = true;
    blink_start_ = clock().real_time();
}

void TextField::type(std::string_view typed) {
    // The cut comes after joining, so a field of 62 characters with a limit of 64 takes the first
    // two of five typed. A negative limit counts as zero.
    change_to(std::string(utf8::first(text + utf8::printable(typed), std::size_t(std::max(max_length, 0)))));
}

void TextField::erase_last() {
    change_to(text.substr(0, utf8::previous(text, text.size())));
}

void TextField::end_editing() {
    editing_ = false;
    on_end_edit.fire();
}

void TextField::change_to(std::string changed) {
    if (changed == text) return;
    text = std::move(changed);
    blink_start_ = clock().real_time();
    show();
    on_change.fire();
}

void TextField::show() {
    placeholder.set_active(text.empty() && !editing_);
    if (!label) return;
    label->set_text(password ? std::string(utf8::length(text), '*') : text);
    // Lit for the first 0.6 of each second since the last change: on at 2.3 s, off at 2.7 s.
    label->caret = editing_ && std::fmod(clock().real_time() - blink_start_, 1.0) < 0.6;
}

}  // namespace razmgah
