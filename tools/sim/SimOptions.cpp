/*
 * Turns the simulator's command-line words into a SimOptions, or stops at the first word it can't
 * accept and leaves a one-line reason. ParseSimOptions walks the words once from left to right:
 * flags stand alone, the other options take the next word as their value. Single numbers and the
 * items of comma lists pass through the same digit parser and range check. Parser refers to the
 * caller's error string, so a failing check writes its reason there and hands false up.
 */
#include "SimOptions.h"

#include "engine/Player.h"

#include <charconv>
#include <limits>
#include <sstream>

namespace {

// Digits only: no sign, no spaces, nothing after the number.
std::optional<uint64_t> ParseDigits(const std::string& text)
{
    uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so "12x" leaves end short of the
    // text, and "-1" never gets past its start. On overflow it still passes over all the digits,
    // so such a number reaches the next test.
    if (text.empty() || end != text.data() + text.size())
        return std::nullopt;
    // All digits but too many: out of every range asked for.
    if (ec == std::errc::result_out_of_range)
        return std::numeric_limits<uint64_t>::max();
    if (ec != std::errc{})
        return std::nullopt;
    return value;
}

std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, ','))
        parts.push_back(part);
    // getline yields no empty part after a closing comma: "1,2,3,4," would pass as four values.
    // The part added here makes it five, which List refuses.
    if (!text.empty() && text.back() == ',')
        parts.emplace_back();
    return parts;
}

class Parser {
public:
    explicit Parser(std::string& error) : m_error(error) {}

    // Returns false in every case, so a check can report and fail in one expression.
    bool Fail(const std::string& message)
    {
        m_error = message;
        return false;
    }

    bool Number(const std::string& option, const std::string& text, uint64_t lo, uint64_t hi, uint64_t& out)
    {
        const auto value = ParseDigits(text);
        if (!value)
            return Fail(option + ": '" + text + "' is not a number");
        if (*value < lo || *value > hi)
            return Fail(option + ": " + text + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
        out = *value;
        return true;
    }

    // The bounds must not be negative, as they are widened to unsigned, and T must be able to hold
    // hi, as the cast checks nothing.
    template <class T> bool Value(const std::string& option, const std::string& text, int lo, int hi, T& out)
    {
        uint64_t v = 0;
        if (!Number(option, text, static_cast<uint64_t>(lo), static_cast<uint64_t>(hi), v))
            return false;
        out = static_cast<T>(v);
        return true;
    }

    bool List(const std::string& option, const std::string& text, int lo, int hi, std::array<int, 4>& out)
    {
        const auto parts = Split(text);
        if (parts.size() != out.size())
            return Fail(option + ": expected 4 values separated by commas, got '" + text + "'");
        for (size_t i = 0; i < out.size(); ++i)
            if (!Value(option, parts[i], lo, hi, out[i]))
                return false;
        return true;
    }

private:
    std::string& m_error;
};

} // namespace

std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error)
{
    // Options not given keep the struct's defaults; a repeated one overwrites, so "--lead 1 --lead
    // 2" leaves 2.
    SimOptions o;
    Parser p(error);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--log") {
            o.log = true;
            continue;
        }
        if (option == "--check") {
            o.check = true;
            continue;
        }
        if (option == "--review") {
            o.review = true;
            continue;
        }
        // A name listed here needs a branch below, or its value would be swallowed without effect.
        const bool takesValue = option == "--seed" || option == "--matches" || option == "--skills" ||
                                option == "--active" || option == "--lead" || option == "--trumpj" ||
                                option == "--sort" || option == "--jobs" || option == "--break" ||
                                option == "--break-on";
        if (!takesValue) {
            p.Fail("unknown option '" + option + "'");
            return std::nullopt;
        }
        if (i + 1 == args.size()) {
            p.Fail(option + " needs a value");
            return std::nullopt;
        }
        // Takes the next word whatever it looks like: "--seed --log" fails because '--log' is not
        // a number.
        const std::string& value = args[++i];
        bool ok = true;
        if (option == "--seed") {
            uint64_t seed = 0;
            ok = p.Number(option, value, 0, std::numeric_limits<uint32_t>::max(), seed);
            o.seed = static_cast<uint32_t>(seed);
        } else if (option == "--matches") {
            ok = p.Value(option, value, 1, std::numeric_limits<int>::max(), o.matches);
        } else if (option == "--skills") {
            ok = p.List(option, value, kBeginnerSkill, kMasterSkill, o.skills);
        } else if (option == "--active") {
            ok = p.List(option, value, 0, 1, o.active);
            // Seats count from 0, so "0,1,0,1" passes and "1,0,1,1" is refused.
            if (ok && (!o.active[1] || !o.active[3]))
                ok = p.Fail("--active: the player across (seat 1) and the human (seat 3) always take part");
        } else if (option == "--lead") {
            ok = p.Value(option, value, 0, 3, o.lead);
        } else if (option == "--trumpj") {
            ok = p.Value(option, value, 0, 1, o.trumpJ);
        } else if (option == "--sort") {
            ok = p.Value(option, value, 0, 1, o.sort);
        } else if (option == "--jobs") {
            ok = p.Value(option, value, 1, 64, o.jobs);
        } else if (option == "--break") {
            uint64_t point = 0;
            ok = p.Number(option, value, 1, std::numeric_limits<uint64_t>::max(), point);
            o.breakAt = point;
        } else if (option == "--break-on") {
            // The simulator compares these words with the kind of each point it reaches; a
            // misspelt one would match none, and the break would never come.
            const bool known = value == "start" || value == "move" || value == "suit" || value == "scores" ||
                               value == "again";
            ok = known || p.Fail("--break-on: expected start, move, suit, scores or again, got '" + value + "'");
            o.breakOn = value;
        }
        if (!ok)
            return std::nullopt;
    }
    return o;
}
