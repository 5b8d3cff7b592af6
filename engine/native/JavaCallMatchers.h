#pragma once

// GoogleTest matchers for recorded Java calls; include from tests only.

#include "engine/native/JavaClass.h"
#include "engine/native/RecordingJavaClass.h"

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace engine::native {

namespace detail {

class JavaCallMatcher : public ::testing::MatcherInterface<const JavaCall&> {
public:
    JavaCallMatcher(std::string method, std::vector<JavaValue> args)
        : expected_{"", std::move(method), std::move(args), JavaKind::Void} {}

    bool MatchAndExplain(const JavaCall& call, ::testing::MatchResultListener* listener) const override {
        if (call.Method == expected_.Method && call.Args == expected_.Args)
            return true;
        *listener << "which is " << call.ToString();
        return false;
    }
    void DescribeTo(std::ostream* out) const override { *out << "is the call " << expected_.ToString(); }
    void DescribeNegationTo(std::ostream* out) const override { *out << "is not the call " << expected_.ToString(); }

private:
    JavaCall expected_;
};

} // namespace detail

// Matches a call of the method with exactly these arguments, their Java kinds included; a mismatch prints the
// call as `showAd(int 2, String "ad_1")`.
inline ::testing::Matcher<const JavaCall&> IsJavaCall(std::string method, std::vector<JavaValue> args = {}) {
    return ::testing::MakeMatcher(new detail::JavaCallMatcher(std::move(method), std::move(args)));
}

// Matches a call whose JNI method descriptor is the given one, e.g. "(ILjava/lang/String;)Z".
MATCHER_P(HasJavaSignature, signature, "has the signature " + ::testing::PrintToString(signature)) {
    if (arg.Signature() == signature)
        return true;
    *result_listener << "whose signature is " << arg.Signature();
    return false;
}

} // namespace engine::native
