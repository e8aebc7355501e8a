#pragma once
// A bitmap button: a push button with a picture beside or above its caption. The kinds OK and
// Cancel bring the standard caption, picture, modal result and default or cancel role.

#include "platform/gfx/surface.h"
#include "platform/ui/button.h"

#include <optional>

namespace platform::ui {

enum class BitButtonKind { Custom, Ok, Cancel };
enum class GlyphLayout { Left, Right, Top, Bottom };

class BitButton : public Button {
  public:
    explicit BitButton(BitButtonKind kind = BitButtonKind::Custom);

    BitButtonKind kind() const { return kind_; }
    // Sets the kind's caption, modal result and role (OK: 1, default; Cancel: 2, cancel).
    // The picture is the kind's until a glyph of its own is set.
    void set_kind(BitButtonKind k);

    // The picture shown: the glyph set, else the kind's. Its bottom-left pixel's colour is
    // transparent.
    const gfx::Surface* glyph() const;
    void set_glyph(gfx::Surface glyph);
    void clear_glyph();

    GlyphLayout layout() const { return layout_; }
    void set_layout(GlyphLayout l);
    // Distance of the picture from the edge it stands at; -1 centres picture and caption.
    int margin() const { return margin_; }
    void set_margin(int m);
    // Distance between picture and caption; -1 spreads the free room evenly.
    int spacing() const { return spacing_; }
    void set_spacing(int s);

    // Places of picture and caption inside `content` (exposed for tests of the layout).
    struct Placement {
        Rect glyph;
        Rect text;
    };
    Placement place(const Rect& content, Size text) const;

  protected:
    Rect paint_content(gfx::Canvas& c, const Rect& content) override;

  private:
    BitButtonKind kind_ = BitButtonKind::Custom;
    std::optional<gfx::Surface> glyph_;
    GlyphLayout layout_ = GlyphLayout::Left;
    int margin_ = -1;
    int spacing_ = 4;
};

} // namespace platform::ui
