/*
 * Builds the colour form at fixed positions and keeps the edits, spectrum, luminance bar and
 * preview showing one current colour. set_current stores that colour both as RGB and as hue,
 * luminance and saturation, then refreshes the views, except the group of edits being typed in.
 * While code writes to the edits, updating_ makes their change handlers return at once. The form
 * can be shown again and again, so preset has to come before each showing.
 */
#include "platform/ui/color_dialog_form.h"

#include "platform/texts/platform_texts.h"
#include "platform/ui/screen.h"

#include <algorithm>
#include <string>

namespace platform::ui {

namespace {

using texts::Text;

// Client sizes with the define part closed and open.
constexpr int NarrowWidth = 224, WideWidth = 480, ClientHeight = 298;
// The define part is 240 wide and keeps a margin of 8, which gives 232 + 240 + 8 = 480, the wide
// client width.
constexpr int RightPart = 232; // left edge of the define part

gfx::Font dialog_font() {
    gfx::Font f;
    f.family = "MS Sans Serif";
    f.height = 13;
    f.bold = true;
    f.color = gfx::colors::WindowText;
    return f;
}

// The number in an edit, at most `max`; a value above it is written back as `max`.
int edit_value(Edit& e, int max) {
    long v = 0;
    for (char ch : e.text()) {
        if (ch < '0' || ch > '9') break;
        // The cap keeps a long row of digits from overflowing. Empty text gives 0, and "12a" gives
        // 12.
        v = std::min<long>(v * 10 + (ch - '0'), 100000);
    }
    if (v > max) {
        e.set_text(std::to_string(max));
        e.select(e.max_length(), 0);
        v = max;
    }
    return static_cast<int>(v);
}

void show_value(Edit& e, int v) {
    // An edit that already shows the number is left untouched. The comparison is by text, so "007"
    // is rewritten as "7".
    if (e.text() != std::to_string(v)) e.set_text(std::to_string(v));
}

} // namespace

ColorDialogForm::ColorDialogForm() {
    set_caption(texts::get(Text::ColourTitle));
    set_border_style(BorderStyle::Dialog);
    set_border_icons({true, false, false});
    set_font(dialog_font());
    set_client_width(NarrowWidth);
    set_client_height(ClientHeight);
    build_pick_part();
    build_define_part();
}

void ColorDialogForm::build_pick_part() {
    auto& basic_label = add<Label>();
    basic_label.set_bounds(8, 6, 208, 14);
    basic_label.set_caption(texts::get(Text::BasicColours));
    basic = &add<ColorGrid>(BasicColumns, BasicRows);
    const Size bs = ColorGrid::size_for(BasicColumns, BasicRows);
    basic->set_bounds(8, 22, bs.width, bs.height);
    for (int i = 0; i < basic->count(); ++i)
        basic->set_color_at(i, basic_colors()[static_cast<std::size_t>(i)]);
    basic_label.focus_control = basic;
    basic->on_pick = [this](int i) {
        // Picking in one grid clears the mark in the other, so the two never both claim the
        // current colour.
        custom->set_selected(-1);
        set_current_rgb(basic->color_at(i));
    };

    auto& custom_label = add<Label>();
    custom_label.set_bounds(8, 162, 208, 14);
    custom_label.set_caption(texts::get(Text::CustomColours));
    custom = &add<ColorGrid>(CustomColumns, CustomRows);
    const Size cs = ColorGrid::size_for(CustomColumns, CustomRows);
    custom->set_bounds(8, 178, cs.width, cs.height);
    custom_label.focus_control = custom;
    custom->on_pick = [this](int i) {
        basic->set_selected(-1);
        // Remembered because a later pick in the basic grid clears the mark here; add_custom then
        // still writes to this place.
        next_custom_ = i;
        set_current_rgb(custom->color_at(i));
    };

    define_button = &add<Button>();
    define_button->set_bounds(8, 232, 208, 24);
    define_button->set_caption(texts::get(Text::DefineColours));
    define_button->on_click = [this](Window&) { open_define_part(); };

    ok_button = &add<Button>();
    ok_button->set_bounds(8, 266, 100, 24);
    ok_button->set_caption(texts::get(Text::Ok));
    ok_button->set_default(true);
    ok_button->set_modal_result(mrOk);
    cancel_button = &add<Button>();
    cancel_button->set_bounds(116, 266, 100, 24);
    cancel_button->set_caption(texts::get(Text::Cancel));
    cancel_button->set_cancel(true);
    cancel_button->set_modal_result(mrCancel);
}

Edit& ColorDialogForm::add_value(texts::Text caption, int label_x, int label_w, int edit_x, int y) {
    auto& label = add<Label>();
    label.set_bounds(label_x, y + 3, label_w, 14);
    label.set_alignment(Alignment::Right);
    label.set_caption(texts::get(caption));
    auto& edit = add<Edit>();
    edit.set_bounds(edit_x, y, 28, 20);
    // Three digits allow up to 999, so the upper limit of each value is left to edit_value.
    edit.set_max_length(3);
    edit.numbers_only = true;
    label.focus_control = &edit;
    return edit;
}

// Controls are gathered into define_part_ at the end, once all exist; one added later would not be
// hidden or shown with the part. The test uses the right edge because the preview's label starts
// at 224, left of RightPart, but ends at 304, while the pick part's labels and buttons end at 216.
void ColorDialogForm::build_define_part() {
    spectrum = &add<SpectrumField>();
    spectrum->set_bounds(RightPart, 8, 212, 150);
    // The spectrum gives no luminance, so the current one is kept. Hls takes luminance before
    // saturation.
    spectrum->on_pick = [this](int h, int s) { set_current_hls({h, hls_.luminance, s}); };
    luminance = &add<LuminanceBar>();
    luminance->set_bounds(RightPart + 218, 8, 22, 150);
    luminance->on_pick = [this](int l) { set_current_hls({hls_.hue, l, hls_.saturation}); };

    preview = &add<ColorPreview>();
    preview->set_bounds(RightPart, 166, 64, 42);
    auto& preview_label = add<Label>();
    // Centred under the preview, a little wider than it: the label is wider than the box.
    preview_label.set_bounds(RightPart - 8, 211, 80, 14);
    preview_label.set_alignment(Alignment::Center);
    preview_label.set_show_accel_char(false);
    preview_label.set_caption(texts::get(Text::ColourAndSolid));

    hue_edit = &add_value(Text::Hue, RightPart + 70, 68, RightPart + 140, 166);
    sat_edit = &add_value(Text::Saturation, RightPart + 70, 68, RightPart + 140, 190);
    lum_edit = &add_value(Text::Luminance, RightPart + 70, 68, RightPart + 140, 214);
    red_edit = &add_value(Text::Red, RightPart + 172, 38, RightPart + 212, 166);
    green_edit = &add_value(Text::Green, RightPart + 172, 38, RightPart + 212, 190);
    blue_edit = &add_value(Text::Blue, RightPart + 172, 38, RightPart + 212, 214);
    for (Edit* e : {hue_edit, sat_edit, lum_edit}) e->on_change = [this](Window&) { hls_edited(); };
    for (Edit* e : {red_edit, green_edit, blue_edit})
        e->on_change = [this](Window&) { rgb_edited(); };

    add_button = &add<Button>();
    add_button->set_bounds(RightPart, 266, 240, 24);
    add_button->set_caption(texts::get(Text::AddColour));
    add_button->on_click = [this](Window&) { add_custom(); };

    // Everything right of the pick part belongs to the define part.
    for (const auto& child : children())
        if (child->bounds().right > RightPart) define_part_.push_back(child.get());
}

void ColorDialogForm::set_current(gfx::Color rgb, const Hls& hls, Source from) {
    current_ = rgb;
    // Stored as given, not worked out from rgb: at saturation 0 the colour is a grey, from which
    // the hue could not be recovered.
    hls_ = hls;
    updating_ = true;
    // Writing back to the group being typed in would disturb the typing: a red edit just emptied
    // counts as 0 and would show "0" before the next digit came.
    if (from != Source::HlsEdits) {
        show_value(*hue_edit, hls.hue);
        show_value(*sat_edit, hls.saturation);
        show_value(*lum_edit, hls.luminance);
    }
    if (from != Source::RgbEdits) {
        show_value(*red_edit, gfx::red_of(rgb));
        show_value(*green_edit, gfx::green_of(rgb));
        show_value(*blue_edit, gfx::blue_of(rgb));
    }
    updating_ = false;
    spectrum->set_value(hls);
    luminance->set_value(hls);
    preview->set_value(rgb);
}

void ColorDialogForm::hls_edited() {
    if (updating_) return;
    // edit_value may write a lowered number back into its edit, which must not start this handler
    // again. The flag is dropped before set_current, which raises it for its own writes.
    updating_ = true;
    const Hls hls{edit_value(*hue_edit, HueMax), edit_value(*lum_edit, HlsMax),
                  edit_value(*sat_edit, HlsMax)};
    updating_ = false;
    set_current(hls_to_rgb(hls), hls, Source::HlsEdits);
}

void ColorDialogForm::rgb_edited() {
    if (updating_) return;
    updating_ = true;
    // The limit of 255 comes before the narrowing, so 300 becomes 255 and not 44.
    const auto byte = [](Edit& e) { return static_cast<std::uint8_t>(edit_value(e, 255)); };
    const gfx::Color rgb = gfx::rgb(byte(*red_edit), byte(*green_edit), byte(*blue_edit));
    updating_ = false;
    set_current(rgb, rgb_to_hls(rgb), Source::RgbEdits);
}

void ColorDialogForm::add_custom() {
    // The marked place is overwritten; without a mark it is the one remembered. Repeated adding
    // fills one place after another, and after the last of the 16, index 15, it starts again at 0.
    const int at = custom->selected() >= 0 ? custom->selected() : next_custom_;
    custom->set_color_at(at, current_);
    // The mark moves on to the next place; the colour stays the current one.
    next_custom_ = (at + 1) % custom->count();
    custom->set_selected(next_custom_);
}

CustomColors ColorDialogForm::custom_colors() const {
    CustomColors out{};
    for (int i = 0; i < custom->count(); ++i)
        out[static_cast<std::size_t>(i)] = custom->color_at(i);
    return out;
}

void ColorDialogForm::preset(gfx::Color rgb, const CustomColors& colors, bool full_open) {
    for (int i = 0; i < custom->count(); ++i)
        custom->set_color_at(i, colors[static_cast<std::size_t>(i)]);
    const auto in_basic = find_color(basic_colors(), rgb);
    // The custom colours are searched only if no basic one matches, so at most one grid gets a
    // mark. Without a match in them, adding starts at place 0.
    const auto in_custom = in_basic ? std::nullopt : find_color(colors, rgb);
    basic->set_selected(in_basic.value_or(-1));
    custom->set_selected(in_custom.value_or(-1));
    next_custom_ = in_custom.value_or(0);
    set_current_rgb(rgb);
    // Closed first even if it is to be open: define_open_ may still be set from an earlier
    // showing, and open_define_part would then return without doing anything.
    close_define_part();
    if (full_open) open_define_part();
    Window* first = in_basic    ? static_cast<Window*>(basic)
                    : in_custom ? static_cast<Window*>(custom)
                                : static_cast<Window*>(ok_button);
    // Set last, because opening the define part may have made the hue edit the active control.
    set_active_control(first);
}

void ColorDialogForm::close_define_part() {
    define_open_ = false;
    set_client_width(NarrowWidth);
    for (Window* w : define_part_) w->hide();
    define_button->set_enabled(true);
}

void ColorDialogForm::open_define_part() {
    if (define_open_) return;
    define_open_ = true;
    set_client_width(WideWidth);
    for (Window* w : define_part_) w->show();
    // Keep the wider form on the screen.
    const int room = screen().width() - width();
    if (left() > room) set_left(std::max(room, 0));
    define_button->set_enabled(false);
    // The define button has just been disabled and cannot keep the focus, so the hue edit takes
    // over. If some other control is active, it stays so.
    if (define_button->focused() || !active_control() || active_control() == define_button)
        set_active_control(hue_edit);
}

// Centres the form with its present size, so preset, which sets the width, has to run before it.
void ColorDialogForm::place_over(const Window* owner) {
    const Rect area = owner ? owner->bounds() : Rect{0, 0, screen().width(), screen().height()};
    const int x = area.left + (area.width() - width()) / 2;
    const int y = area.top + (area.height() - height()) / 2;
    // The inner max keeps the upper bound from falling below 0, since std::clamp needs its bounds
    // in order. On a screen 640 wide, a form of 230 over an owner at 500 with width 200 would
    // start at 485 and is held at 410.
    set_left(std::clamp(x, 0, std::max(screen().width() - width(), 0)));
    set_top(std::clamp(y, 0, std::max(screen().height() - height(), 0)));
}

} // namespace platform::ui
