// Registration mistakes are caught when they are made: a type name, or a field or handler name of
// one type, registered twice stops the registration with a message naming it.
#include <gtest/gtest.h>

#include <functional>

#include "TestNames.h"
#include "Recorder.h"

namespace cc::test {
namespace {

// The correct type that every case registers first. Its single field and single handler are the
// counts the test compares after each failure.
class Speedy : public Behaviour {
public:
    float speed = 0;
    void Go() {}
    static void describe(TypeInfo<Speedy>& t) { t.field("speed", &Speedy::speed).handler("Go", &Speedy::Go); }
};

class TwoSpeeds : public Behaviour {
public:
    float speed = 0, other = 0;
    // Two different members under one name: the clash is in the name, whichever members it stands
    // for.
    static void describe(TypeInfo<TwoSpeeds>& t) {
        t.field("speed", &TwoSpeeds::speed).field("speed", &TwoSpeeds::other);
    }
};

class TwoGoes : public Behaviour {
public:
    void Go() {}
    void Go(int) {}
    static void describe(TypeInfo<TwoGoes>& t) {
        // The casts pick one overload each. Different arguments do not make the handlers distinct;
        // the shared name is enough to be refused.
        t.handler("Go", static_cast<void (TwoGoes::*)()>(&TwoGoes::Go))
            .handler("Go", static_cast<void (TwoGoes::*)(int)>(&TwoGoes::Go));
    }
};

// Declares again a field its base already declares.
class FasterSpeedy : public Speedy {
public:
    float boost = 0;
    // boost is a new member, but its registered name is already taken by the field that inherit
    // brings in from Speedy.
    static void describe(TypeInfo<FasterSpeedy>& t) { t.inherit<Speedy>().field("speed", &FasterSpeedy::boost); }
};

struct Row {
    int a = 0, b = 0;
    static void describe(StructInfo<Row>& s) { s.field("a", &Row::a).field("a", &Row::b); }
};

// One way to register something wrongly, with a piece of the message it must cause.
struct Mistake {
    const char* what;
    // Receives a registry that already holds Speedy, so a single further call is enough to repeat
    // that name.
    std::function<void(TypeRegistry&)> registerIt;
    const char* message;
    const char* failedType;  // must not be registered after the failure (nullptr: none to check)
};
void PrintTo(const Mistake& m, std::ostream* os) { *os << m.what; }

// No shared state is needed: each case builds its own registry in the test body.
class RegistrationMistake : public ::testing::TestWithParam<Mistake> {};

TEST_P(RegistrationMistake, ThrowsNamingWhatIsTwiceAndLeavesTheRegistryAsItWas) {
    const Mistake& m = GetParam();
    TypeRegistry registry;
    registry.add<Speedy>("Speedy");
    try {
        m.registerIt(registry);
        FAIL() << "accepted: " << m.what;
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find(m.message), std::string::npos) << e.what();
    }
    const TypeEntry* speedy = registry.find("Speedy");
    ASSERT_NE(speedy, nullptr);
    // These counts show that a refused registration neither replaced nor extended the entry. Had
    // Recorder taken over the name "Speedy", there would be two handlers, Ping and Say.
    EXPECT_EQ(speedy->fields.size(), 1u);
    EXPECT_EQ(speedy->handlers.size(), 1u);
    if (m.failedType) {
        // The name must stay unknown, so a type that fails halfway through its describe() leaves
        // no partial entry to be found.
        EXPECT_EQ(registry.find(m.failedType), nullptr);
    }
}

// A row that brings in a new type gives its name as the last value, so that its absence is
// checked. The rows that reuse "Speedy" pass nullptr, because that name has to remain registered.
INSTANTIATE_TEST_SUITE_P(
    Table, RegistrationMistake,
    ::testing::Values(
        Mistake{"type name twice, same class", [](TypeRegistry& r) { r.add<Speedy>("Speedy"); },
                "behaviour type \"Speedy\" is registered twice", nullptr},
        Mistake{"type name twice, other class", [](TypeRegistry& r) { r.add<Recorder>("Speedy"); },
                "behaviour type \"Speedy\" is registered twice", nullptr},
        Mistake{"field twice", [](TypeRegistry& r) { r.add<TwoSpeeds>("TwoSpeeds"); },
                "TwoSpeeds: field \"speed\" is registered twice", "TwoSpeeds"},
        Mistake{"handler twice", [](TypeRegistry& r) { r.add<TwoGoes>("TwoGoes"); },
                "TwoGoes: handler \"Go\" is registered twice", "TwoGoes"},
        Mistake{"field of the base again", [](TypeRegistry& r) { r.add<FasterSpeedy>("FasterSpeedy"); },
                "FasterSpeedy: field \"speed\" is registered twice", "FasterSpeedy"},
        Mistake{"record field twice",
                [](TypeRegistry&) {
                    // Records are described without the registry, so the case fills a StructInfo
                    // directly, and its message carries no type name in front.
                    StructInfo<Row> rows;
                    Row::describe(rows);
                },
                "record field \"a\" is registered twice", nullptr}),
    [](const auto& testParam) { return testNameOf(testParam.param.what); });

}  // namespace
}  // namespace cc::test
