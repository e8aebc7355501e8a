#pragma once
// The texts a player reads: one table per program, keyed by name, each row with the text in
// every language the programs speak. Code names the key, never the words; the language is
// chosen once, at start, for every table.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

enum class Language : unsigned char { German, English };

// The language every table answers in: German until the program chooses another.
Language language();
void set_language(Language l);

template <typename Key>
struct TextRow {
    Key key;
    std::string_view german;
    std::string_view english;

    constexpr std::string_view in(Language l) const {
        return l == Language::English ? english : german;
    }
};

// The rows of a table stand in the order of their keys, 0 to N-1, where the key's last
// enumerator `Count` gives N; a table with a row missing or out of place does not compile.
template <typename Key, std::size_t N = static_cast<std::size_t>(Key::Count)>
class TextTable {
  public:
    consteval TextTable(const TextRow<Key> (&rows)[N]) {
        for (std::size_t i = 0; i < N; ++i) {
            if (static_cast<std::size_t>(rows[i].key) != i || rows[i].german.empty())
                throw "the rows of a text table stand in the order of their keys";
            rows_[i] = rows[i];
        }
    }

    // The text in the language chosen.
    std::string_view operator[](Key k) const { return row(k).in(language()); }
    constexpr const TextRow<Key>& row(Key k) const { return rows_[static_cast<std::size_t>(k)]; }
    constexpr const TextRow<Key>* begin() const { return rows_; }
    constexpr const TextRow<Key>* end() const { return rows_ + N; }
    static constexpr std::size_t size() { return N; }

  private:
    TextRow<Key> rows_[N]{};
};

// A text with its placeholders {1} to {9} filled in by the values in order; a placeholder
// without a value, and every other brace, stays as it stands.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace platform
