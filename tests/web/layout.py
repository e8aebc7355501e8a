"""Where the game's controls lie on a virtual screen of any size: the main window of the
built-in 10 rows and 4 positions at its step, centred on the screen as the game places it at
the start, and the dialogs centred over it as the game centres them (screen coordinates)."""

ROWS, POSITIONS = 10, 4
CAPTION, MENU, FRAME = 20, 18, 4


class Layout:
    def __init__(self, width, height, step):
        self.width, self.height, self.u = width, height, step
        u = step
        lines = 1 if u >= 3 else 2 if u == 2 else 3
        self.window_size = ((11 * POSITIONS + 54) * u + 2 * FRAME,
                            (9 * ROWS + 26) * u + CAPTION + lines * MENU + 2 * FRAME)
        self.left = (width - self.window_size[0]) // 2
        self.top = max(0, (height - self.window_size[1]) // 2)
        self.client = (self.left + FRAME, self.top + FRAME + CAPTION + lines * MENU)

    def window(self, x, y):
        """A point of the main window, from its top left corner."""
        return self.left + x, self.top + y

    def _box(self, left, top):
        """The top left of a paint box whose panel lies at (left, top) grid units."""
        return self.client[0] + left * self.u + 1, self.client[1] + top * self.u + 1

    def palette(self, colour):
        x, y = self._box(6, 9 * ROWS - 9)
        c, q = (colour - 1) % 4, (colour - 1) // 4
        return x + (6 * c + 1) * self.u + 5 * self.u // 2, y + (6 * q + 1) * self.u + 5 * self.u // 2

    def _cell(self, box, row, position):
        x, y = box
        return (x + (8 * (position - 1) + 1) * self.u + 7 * self.u // 2,
                y + (9 * (row - 1) + 2) * self.u + 7 * self.u // 2)

    def cell(self, row, position):
        return self._cell(self._box(38, 19), row, position)

    def beside_cell(self, row, position):
        """The first pixel right of the cell, in the gap to the next one."""
        x, y = self.cell(row, position)
        return x + 7 * self.u - 7 * self.u // 2 + 1, y

    def code_peg(self, position):
        return self._cell(self._box(38, 4), 1, position)

    def mark(self, k, row=ROWS):
        x, y = self._box(8 * POSITIONS + 46, 19)
        return x + (3 * (k - 1) + 1) * self.u + self.u, y + (9 * (row - 1) + 5) * self.u + self.u

    def ich_habs(self):
        return (self.client[0] + 19 * self.u,
                self.client[1] + ((9 * ROWS - 36) // 2 + 19) * self.u + 4 * self.u)

    def centred(self, size):
        """The top left corner of a dialog of this outer size, centred over the main window."""
        def axis(screen, length, start, extent):
            room = screen - length
            at = room if room < start else start + extent // 2 - length // 2
            return at if at > 0 else 0
        return (axis(self.width, size[0], self.left, self.window_size[0]),
                axis(self.height, size[1], self.top, self.window_size[1]))

    def dialog(self, size, x, y):
        left, top = self.centred(size)
        return left + x, top + y

    # The menu bar's titles and items, from the window's corner.
    def menu_spiel(self):
        return self.window(35, 32)

    def menu_hiscores(self):
        return self.window(48, 95)

    def menu_optionen(self):
        return self.window(112, 32)

    def menu_einstellen(self):
        return self.window(116, 51)

    def menu_speichern(self):
        return self.window(116, 77)

    # The dialogs' buttons (outer sizes: options 477 x 241, name entry 327 x 212, list 325 x 381).
    def farben_minus(self):
        return self.dialog((477, 241), 195, 131)

    def options_ok(self):
        return self.dialog((477, 241), 59, 214)

    def name_ok(self):
        return self.dialog((327, 212), 162, 188)

    def list_weiter(self):
        return self.dialog((325, 381), 162, 352)


DESKTOP = Layout(1024, 768, 4)
