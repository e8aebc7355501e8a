#include "platform/ui/message_box.h"

#include "platform/texts/platform_texts.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/screen.h"

#include <algorithm>
#include <string>

namespace platform::ui {

namespace {

gfx::Color sys(gfx::SysColor c) {
    return gfx::sys_color(c);
}

void draw_icon(gfx::Canvas& c, int x, int y, unsigned icon) {
    c.pen = {gfx::colors::Black};
    const char* mark = "i";
    gfx::Color fill = gfx::colors::White, ink = gfx::colors::Blue;
    switch (icon) {
    case MB_ICONHAND:
        fill = gfx::colors::Red, ink = gfx::colors::White, mark = "X";
        break;
    case MB_ICONQUESTION:
        mark = "?";
        break;
    case MB_ICONEXCLAMATION:
        fill = gfx::colors::Yellow, ink = gfx::colors::Black, mark = "!";
        break;
    default:
        break;
    }
    c.brush = {fill};
    c.ellipse(x, y, x + 32, y + 32);
    c.font.family = "Helvetica";
    c.font.height = 22;
    c.font.bold = true;
    c.font.color = ink;
    c.draw_text(Rect::from_size(x, y, 32, 32), mark,
                gfx::text::Center | gfx::text::VCenter | gfx::text::SingleLine |
                    gfx::text::NoPrefix);
}

class BoxForm : public Form {
  public:
    BoxForm(std::string_view text, std::string_view caption_text, unsigned flags)
        : text_(text), icon_(flags & MB_ICONMASK) {
        set_border_style(BorderStyle::Dialog);
        set_border_icons({true, false, false});
        name = "MessageBox";
        set_caption(caption_text);
        gfx::Font f = menu_font();
        f.color = sys(gfx::SysColor::WindowText);
        set_font(f);
        layout();
    }

  protected:
    void paint(gfx::Canvas& c) override {
        if (icon_) draw_icon(c, Margin, Margin, icon_);
    }

  private:
    static constexpr int Margin = 16;
    void layout() {
        gfx::Surface scratch(1, 1);
        gfx::Canvas m(scratch);
        m.font = font();
        const int max_text = screen().width() * 5 / 8;
        const Size one_line = m.measure_text({0, 0, 1 << 20, 1 << 20}, text_, gfx::text::NoPrefix);
        const int wrap = std::min(one_line.width, max_text);
        const Size size = m.measure_text({0, 0, wrap, 1 << 20}, text_,
                                         gfx::text::WordBreak | gfx::text::NoPrefix);
        const int text_left = icon_ ? Margin + 32 + Margin : Margin;
        const int body_h = std::max(size.height, icon_ ? 32 : 0);
        const int text_top = Margin + (body_h - size.height) / 2;
        Label& label = add<Label>();
        label.name = "Text";
        label.set_show_accel_char(false);
        label.set_word_wrap(true);
        label.set_transparent(true);
        label.set_caption(text_);
        label.set_bounds(text_left, text_top, size.width + 1, size.height);
        constexpr int bw = 80, bh = 26;
        const int cw = std::max({text_left + size.width + Margin, bw + 2 * Margin, 160});
        const int ch = Margin + body_h + Margin + bh + 12;
        set_client_width(cw);
        set_client_height(ch);
        set_left((screen().width() - width()) / 2);
        set_top((screen().height() - height()) / 2);
        Button& ok = add<Button>();
        ok.name = "OK";
        ok.set_caption(texts::get(texts::Text::Ok));
        ok.set_default(true);
        ok.set_cancel(true);
        ok.set_modal_result(mrOk);
        ok.set_bounds((cw - bw) / 2, Margin + body_h + Margin, bw, bh);
        set_active_control(&ok);
    }

    std::string text_;
    unsigned icon_;
};

} // namespace

int message_box(std::string_view text, std::string_view caption, unsigned flags) {
    BoxForm box(text, caption, flags);
    box.show_modal();
    return IDOK;
}

} // namespace platform::ui
