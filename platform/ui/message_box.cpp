/*
 * Builds a small dialog from a text, a caption and a set of flag bits, runs it modally and turns
 * its result into one of three answers. The form's constructor does all the building: it takes the
 * icon bits out of the flags, sets the font, then measures the text and places label and buttons
 * around it. The icon is no control but is painted with the form, in the space that the layout
 * left for it.
 */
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

// The initial values draw a blue "i" on white; the information icon and any icon value without a
// case here keep them. The circle is 32 pixels across, the same size that layout() reserves.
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
        : text_(text), icon_(flags & MB_ICONMASK), flags_(flags) {
        set_border_style(BorderStyle::Dialog);
        set_border_icons({true, false, false});
        name = "MessageBox";
        set_caption(caption_text);
        // The font has to be set before layout(), which measures the text with font().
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
        // Measured without word breaks in a huge rectangle, the text gives its natural width. The
        // second measurement then wraps at that width or at five eighths of the screen, whichever
        // is smaller: at most 500 pixels on a screen 800 wide.
        const Size one_line = m.measure_text({0, 0, 1 << 20, 1 << 20}, text_, gfx::text::NoPrefix);
        const int wrap = std::min(one_line.width, max_text);
        const Size size = m.measure_text({0, 0, wrap, 1 << 20}, text_,
                                         gfx::text::WordBreak | gfx::text::NoPrefix);
        const int text_left = icon_ ? Margin + 32 + Margin : Margin;
        const int body_h = std::max(size.height, icon_ ? 32 : 0);
        // A text lower than the icon is centred beside it: 16 pixels high next to the 32 pixel
        // icon, it starts at 16 + (32 - 16) / 2 = 24. A taller text starts at the margin.
        const int text_top = Margin + (body_h - size.height) / 2;
        Label& label = add<Label>();
        label.name = "Text";
        label.set_show_accel_char(false);
        label.set_word_wrap(true);
        label.set_transparent(true);
        label.set_caption(text_);
        label.set_bounds(text_left, text_top, size.width + 1, size.height);
        const bool question = (flags_ & MB_TYPEMASK) == MB_YESNO;
        constexpr int gap = 12;
        const int buttons_w = question ? 2 * bw + gap : bw;
        // The widest need wins. The two buttons of a question ask for 2 * 80 + 12 + 32 = 204
        // pixels, a lone button for only 112, so a short text with OK gets the minimum of 160.
        const int cw = std::max({text_left + size.width + Margin, buttons_w + 2 * Margin, 160});
        const int ch = Margin + body_h + Margin + bh + 12;
        set_client_width(cw);
        set_client_height(ch);
        // Centring reads the form's outer width and height, so it follows the setting of the
        // client size.
        set_left((screen().width() - width()) / 2);
        set_top((screen().height() - height()) / 2);
        const int buttons_top = Margin + body_h + Margin;
        if (question) {
            const int left = (cw - 2 * bw - gap) / 2;
            Button& yes = add_button("Yes", texts::get(texts::Text::Ja), IDYES, left, buttons_top);
            Button& no =
                add_button("No", texts::get(texts::Text::Nein), IDNO, left + bw + gap, buttons_top);
            no.set_cancel(true);
            // Only a question looks at this flag; a box with a single button ignores it.
            Button& chosen = (flags_ & MB_DEFBUTTON2) ? no : yes;
            chosen.set_default(true);
            set_active_control(&chosen);
            return;
        }
        Button& ok =
            add_button("OK", texts::get(texts::Text::Ok), mrOk, (cw - bw) / 2, buttons_top);
        ok.set_default(true);
        ok.set_cancel(true);
        set_active_control(&ok);
    }

    static constexpr int bw = 80, bh = 26;
    Button& add_button(const char* button_name, std::string_view caption_text, int result, int left,
                       int top) {
        Button& b = add<Button>();
        b.name = button_name;
        b.set_caption(caption_text);
        b.set_modal_result(result);
        b.set_bounds(left, top, bw, bh);
        return b;
    }

    std::string text_;
    unsigned icon_;
    unsigned flags_;
};

} // namespace

int message_box(std::string_view text, std::string_view caption, unsigned flags) {
    BoxForm box(text, caption, flags);
    const int result = box.show_modal();
    // Any result but IDYES counts as no, so closing the box without choosing never passes for
    // consent. Type bits other than MB_YESNO gave an OK box, whose result is not looked at.
    if ((flags & MB_TYPEMASK) == MB_YESNO) return result == IDYES ? IDYES : IDNO;
    return IDOK;
}

} // namespace platform::ui
