/*
 * Hands out the Czech wording as one shared object without state, and fills blanks by walking the
 * text once, copying each character where no blank's name starts.
 */
#include "reading/Wording.h"

namespace {

class TCzechWording final : public TWording
{
public:
    std::string Text(std::string_view, std::string_view czech) const override
    {
        return std::string(czech);
    }
    bool IsCzech() const override { return true; }
};

} // namespace

const TWording& CzechWording()
{
    static const TCzechWording wording;
    return wording;
}

std::string Filled(std::string_view text, std::initializer_list<TBlank> blanks)
{
    std::string filled;
    for (std::size_t at = 0; at < text.size();) {
        const TBlank* found = nullptr;
        for (const TBlank& blank : blanks) {
            // The search runs on after a match, so the last listed of several matching names wins.
            // A name must not be empty, or the position would never advance.
            if (text.substr(at).starts_with(blank.name))
                found = &blank;
        }
        if (!found) {
            filled += text[at++];
            continue;
        }
        filled += found->value;
        at += found->name.size();
    }
    return filled;
}
