#pragma once
// The form of the colour dialog, with its parts reachable for tests.

#include "platform/texts/platform_texts.h"
#include "platform/ui/button.h"
#include "platform/ui/color_dialog_model.h"
#include "platform/ui/color_dialog_parts.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

#include <vector>

namespace platform::ui {

class ColorDialogForm : public Form {
  public:
    ColorDialogForm();

    // Fills the dialog for a showing: the colour, its swatch selected if it has one, the
    // custom colours, and the define part open or closed.
    void preset(gfx::Color rgb, const CustomColors& custom, bool full_open);
    // Places the dialog over `owner` (or the screen's middle), inside the screen.
    void place_over(const Window* owner);
    // Opens the define part; the form grows to the right.
    void open_define_part();
    void close_define_part();
    bool define_part_open() const { return define_open_; }

    gfx::Color current() const { return current_; }
    Hls current_hls() const { return hls_; }
    CustomColors custom_colors() const;

    ColorGrid* basic = nullptr;
    ColorGrid* custom = nullptr;
    Button* define_button = nullptr;
    Button* ok_button = nullptr;
    Button* cancel_button = nullptr;
    SpectrumField* spectrum = nullptr;
    LuminanceBar* luminance = nullptr;
    ColorPreview* preview = nullptr;
    Edit* hue_edit = nullptr;
    Edit* sat_edit = nullptr;
    Edit* lum_edit = nullptr;
    Edit* red_edit = nullptr;
    Edit* green_edit = nullptr;
    Edit* blue_edit = nullptr;
    Button* add_button = nullptr;

  private:
    enum class Source { Other, HlsEdits, RgbEdits };
    void build_pick_part();
    void build_define_part();
    Edit& add_value(texts::Text caption, int label_x, int label_w, int edit_x, int y);
    // Makes a colour the current one; the edits that it came from keep their text.
    void set_current(gfx::Color rgb, const Hls& hls, Source from);
    void set_current_rgb(gfx::Color rgb) { set_current(rgb, rgb_to_hls(rgb), Source::Other); }
    void set_current_hls(const Hls& hls) { set_current(hls_to_rgb(hls), hls, Source::Other); }
    void hls_edited();
    void rgb_edited();
    void add_custom();

    std::vector<Window*> define_part_;
    gfx::Color current_ = gfx::colors::Black;
    Hls hls_{};
    bool updating_ = false;
    bool define_open_ = false;
    int next_custom_ = 0;
};

} // namespace platform::ui
