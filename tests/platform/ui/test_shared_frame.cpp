// A form that lies whole on the screen with nothing over it draws straight onto the screen's
// picture and keeps no pixels of its own; whatever comes over it, moves it or takes the
// picture's place away, it keeps every pixel, those drawn outside paint events too.

#include "ui_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using platform::gfx::BrushStyle;
using platform::gfx::Pixel;
using platform::gfx::Surface;
namespace colors = platform::gfx::colors;

// A display that lends its own pixels for the picture, as a host window's framebuffer does,
// and can take them away and lend others.
class LendingDisplay final : public Display {
  public:
    explicit LendingDisplay(Size size) : size_(size) { lend_new(); }
    std::optional<InputEvent> next_event(bool) override { return std::nullopt; }
    void present(const platform::host::Frame&, const std::vector<Rect>&) override {}
    platform::host::Frame frame_buffer(Size size) override {
        if (size != size_) return {};
        return {pixels_.back().data(), size_.width, size_.height, size_.width};
    }
    // Another buffer from now on; the old one is scribbled over, as a freed one may be.
    void lend_new() {
        if (!pixels_.empty()) std::fill(pixels_.back().begin(), pixels_.back().end(), 0x123456);
        pixels_.emplace_back(static_cast<std::size_t>(size_.width) * size_.height, 0);
    }

  private:
    Size size_;
    std::vector<std::vector<Pixel>> pixels_;
};

class SharedFrame : public UiTest {
  protected:
    // A shown form with a menu bar and a mark drawn outside any paint event, which only its
    // pixels keep: on a child window, which no change of the focus paints again.
    Form& marked_form() {
        Form& f = app().create_form<Form>();
        f.set_bounds(Rect::from_size(100, 80, 300, 200));
        f.menu().add("&Spiel").add("&Neu", [](MenuItem&) {});
        Window& child = f.add<Window>();
        child.set_bounds(10, 10, 60, 40);
        f.show();
        run();
        platform::gfx::Canvas dc = child.device_context();
        dc.brush = {colors::Red, BrushStyle::Solid};
        dc.fill_rect({5, 5, 40, 30});
        run();
        return f;
    }
    static std::vector<Pixel> pixels_of(const Form& f) { return f.picture().pixels(); }
    // Where two pictures of the form differ first ("" where they do not).
    static std::string difference(const Form& f, const std::vector<Pixel>& got,
                                  const std::vector<Pixel>& want) {
        if (got.size() != want.size()) return "another size";
        for (std::size_t i = 0; i < got.size(); ++i)
            if (got[i] != want[i])
                return std::to_string(i % std::size_t(f.width())) + "," +
                       std::to_string(i / std::size_t(f.width())) + ": " + std::to_string(got[i]) +
                       " for " + std::to_string(want[i]);
        return "";
    }
    // Where the screen's picture shows the form.
    std::vector<Pixel> shown_of(const Form& f) {
        const Surface& frame = scr().frame();
        std::vector<Pixel> out;
        const Rect b = f.bounds();
        for (int y = b.top; y < b.bottom; ++y)
            for (int x = b.left; x < b.right; ++x) out.push_back(frame.at(x, y));
        return out;
    }
};

TEST_F(SharedFrame, AFormAloneDrawsOnThePictureAndKeepsItsPixelsWhateverComesOverIt) {
    Form& f = marked_form();
    EXPECT_TRUE(f.picture().is_view()); // no pixels of its own
    const std::vector<Pixel> before = pixels_of(f);
    ASSERT_EQ(shown_of(f), before);

    Form& other = app().create_form<Form>();
    other.set_bounds(Rect::from_size(250, 150, 200, 150));
    const Rect caption = f.caption_rect().offset(f.left(), f.top());
    const Point grip{caption.left + 40, caption.top + 5};
    const struct {
        const char* step;
        std::function<void()> act;
    } steps[] = {
        {"a menu opened and closed",
         [&] {
             input().key('S', shift::Alt);
             run();
             EXPECT_FALSE(f.picture().is_view());
             input().key(keys::Escape);
             input().key(keys::Escape);
         }},
        {"another form shown over it and hidden",
         [&] {
             other.show();
             run();
             EXPECT_FALSE(f.picture().is_view());
             other.hide();
         }},
        {"an outline across it, given up",
         [&] {
             input().mouse_down(grip);
             input().move({grip.x + 30, grip.y + 20});
             run();
             EXPECT_FALSE(f.picture().is_view());
             input().key(keys::Escape);
             input().mouse_up({grip.x + 30, grip.y + 20});
         }},
        {"moved", [&] { f.set_bounds(f.left() + 37, f.top() + 21, f.width(), f.height()); }},
        {"moved partly off the screen and back",
         [&] {
             f.set_left(-50);
             run();
             EXPECT_FALSE(f.picture().is_view());
             f.set_left(120);
         }},
    };
    for (const auto& s : steps) {
        s.act();
        run();
        EXPECT_EQ(difference(f, pixels_of(f), before), "") << s.step;
        EXPECT_EQ(difference(f, shown_of(f), before), "") << s.step;
        EXPECT_TRUE(f.picture().is_view()) << s.step;
    }
}

TEST_F(SharedFrame, PixelsLentByTheDisplayCanGoAwayWithoutTakingTheFormsWithThem) {
    Form& f = marked_form();
    const std::vector<Pixel> before = pixels_of(f);
    LendingDisplay lending({1024, 768});
    scr().set_display(&lending);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(difference(f, shown_of(f), before), "");
        EXPECT_EQ(difference(f, pixels_of(f), before), "");
        EXPECT_TRUE(f.picture().is_view());
        // As a host window's framebuffer goes when the window changes its size.
        scr().frame_buffer_leaving();
        lending.lend_new();
    }
    scr().set_display(&input());
    EXPECT_EQ(difference(f, shown_of(f), before), "");
}

} // namespace
} // namespace ui_test
