#include "platform/ui/message_box.h"

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"

#include <algorithm>
#include <string>

namespace platform::ui {

namespace {

gfx::Color sys(gfx::SysColor c) {
    return gfx::sys_color(c);
}

// The box's push button.
class BoxButton : public Window {
  public:
    BoxButton() { tab_stop = true; }
    bool can_focus() const override { return true; }
    bool is_default_button() const override { return true; }
    bool is_cancel_button() const override { return true; }
    void click() override {
        if (Form* f = parent_form()) f->set_modal_result(mrOk);
    }
    bool mnemonic_pressed() override {
        click();
        return true;
    }

  protected:
    void paint(gfx::Canvas& c) override {
        const Rect r = client_rect();
        c.pen = {sys(gfx::SysColor::WindowFrame)};
        c.brush = {sys(gfx::SysColor::BtnFace)};
        c.rectangle(r);
        const Rect face = r.inflate(-1, -1);
        const bool down = pressed() && inside_;
        if (down) {
            c.bevel(face, sys(gfx::SysColor::BtnShadow), sys(gfx::SysColor::BtnFace), 1);
        } else {
            c.bevel(face, sys(gfx::SysColor::BtnHighlight), sys(gfx::SysColor::BtnShadow), 2);
        }
        c.font = font();
        c.font.color = sys(gfx::SysColor::BtnText);
        const Rect text = down ? face.offset(1, 1) : face;
        c.draw_text(text, caption(),
                    gfx::text::Center | gfx::text::VCenter | gfx::text::SingleLine);
        if (focused()) {
            c.brush = {sys(gfx::SysColor::BtnText)};
            const Rect f = face.inflate(-4, -4);
            for (int x = f.left; x < f.right; x += 2) {
                c.set_pixel(x, f.top, c.brush.color);
                c.set_pixel(x, f.bottom - 1, c.brush.color);
            }
            for (int y = f.top; y < f.bottom; y += 2) {
                c.set_pixel(f.left, y, c.brush.color);
                c.set_pixel(f.right - 1, y, c.brush.color);
            }
        }
    }
    void mouse_down(const MouseEvent& e) override {
        inside_ = true;
        invalidate();
        Window::mouse_down(e);
    }
    void mouse_move(const MouseEvent& e) override {
        const bool in = client_rect().contains(e.pos());
        if (pressed() && in != inside_) {
            inside_ = in;
            invalidate();
        }
    }
    void mouse_up(const MouseEvent& e) override {
        invalidate();
        Window::mouse_up(e);
        inside_ = false;
    }
    bool key_down(KeyEvent& e) override {
        if (e.key == keys::Return || e.key == keys::Space) {
            click();
            return true;
        }
        return Window::key_down(e);
    }

  private:
    bool inside_ = false;
};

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
        set_caption(caption_text);
        gfx::Font f = menu_font();
        f.color = sys(gfx::SysColor::WindowText);
        set_font(f);
        layout();
    }

  protected:
    void paint(gfx::Canvas& c) override {
        if (icon_) draw_icon(c, Margin, Margin, icon_);
        c.font = font();
        c.draw_text(text_rect_, text_, gfx::text::WordBreak | gfx::text::NoPrefix);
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
        text_rect_ = Rect::from_size(text_left, text_top, size.width + 1, size.height);
        constexpr int bw = 80, bh = 26;
        const int cw = std::max({text_left + size.width + Margin, bw + 2 * Margin, 160});
        const int ch = Margin + body_h + Margin + bh + 12;
        set_client_width(cw);
        set_client_height(ch);
        set_left((screen().width() - width()) / 2);
        set_top((screen().height() - height()) / 2);
        BoxButton& ok = add<BoxButton>();
        ok.name = "OK";
        ok.set_caption("OK");
        ok.set_bounds((cw - bw) / 2, Margin + body_h + Margin, bw, bh);
        set_active_control(&ok);
    }

    std::string text_;
    unsigned icon_;
    Rect text_rect_{};
};

} // namespace

int message_box(std::string_view text, std::string_view caption, unsigned flags) {
    BoxForm box(text, caption, flags);
    box.show_modal();
    return IDOK;
}

} // namespace platform::ui
