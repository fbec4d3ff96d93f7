/*
 * Checks calls that name a class, a method and a signature as text and pass through the
 * NativeInterface singleton to a backend. The signature parser is tested by itself first. The
 * fixture then installs a desktop backend with one registered method, whose handler stores its
 * integer in `received_`. Whether a call was delivered shows in its return value, in `received_`
 * and in the captured log lines. The singleton outlives each test, so the backend and the log sink
 * are removed again afterwards.
 */
#include "platform/NativeInterface.h"
#include "core/Log.h"
#include "platform/DesktopNativeBackend.h"

#include <gtest/gtest.h>

using ov::DesktopNativeBackend;
using ov::NativeArgument;
using ov::NativeInterface;

namespace {

TEST(NativeSignature, ParsesParametersAndReturn)
{
    struct Case {
        const char* signature;
        bool valid;
        std::vector<std::string> parameters;
        const char* returnType;
    };
    // In "(ZLjava/lang/String;[IF)I" the Z stands alone, L runs up to its semicolon, [ belongs to
    // the type after it and F stands alone: four parameters, then the return type I. The refused
    // cases include void as a parameter or array element, a class type with no name or no
    // semicolon, an unknown letter, and text left over after the return type.
    const Case cases[] = {
        {"()V", true, {}, "V"},
        {"(I)V", true, {"I"}, "V"},
        {"(ZLjava/lang/String;[IF)I", true, {"Z", "Ljava/lang/String;", "[I", "F"}, "I"},
        {"([[Ljava/lang/Object;)Ljava/lang/String;", true, {"[[Ljava/lang/Object;"}, "Ljava/lang/String;"},
        {"", false, {}, ""},
        {"I)V", false, {}, ""},
        {"(I", false, {}, ""},
        {"(I)", false, {}, ""},
        {"(V)V", false, {}, ""},
        {"()[V", false, {}, ""},
        {"(L;)V", false, {}, ""},
        {"(Ljava/lang/String)V", false, {}, ""},
        {"(Q)V", false, {}, ""},
        {"()VV", false, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signature);
        std::vector<std::string> parameters;
        std::string returnType;
        // A wrong verdict ends the whole test here, so later cases don't run; the trace names the
        // signature at fault. What a failed parse leaves in the two outputs is not checked.
        ASSERT_EQ(NativeInterface::parseSignature(c.signature, parameters, returnType), c.valid);
        if (c.valid) {
            EXPECT_EQ(parameters, c.parameters);
            EXPECT_EQ(returnType, c.returnType);
        }
    }
}

/// The interface with a desktop backend holding one method that records its calls.
class NativeInterfaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto backend = std::make_unique<DesktopNativeBackend>();
        backend_ = backend.get();
        NativeInterface::getInstance()->setBackend(std::move(backend));
        previousSink_ = ov::setLogSink([this](const std::string& line) { logLines_.push_back(line); });
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its method.
        ASSERT_TRUE(backend_->registerStaticMethod("com/tavel/ovindo/Ovindo", "showChartBoostAd", "(I)V",
                                                   [this](const std::vector<NativeArgument>& arguments) {
                                                       // Both `at` and `std::get` throw on a missing or
                                                       // differently typed argument, so the handler relies
                                                       // on arguments being checked against the signature
                                                       // before it is called.
                                                       received_.push_back(std::get<int>(arguments.at(0)));
                                                   }));
    }
    void TearDown() override
    {
        // The registered handler captures the fixture, so the backend holding it has to go first.
        NativeInterface::getInstance()->setBackend(nullptr);
        ov::setLogSink(previousSink_);
    }
    NativeInterface* native() { return NativeInterface::getInstance(); }

    DesktopNativeBackend* backend_ = nullptr;
    std::vector<int> received_;
    std::vector<std::string> logLines_;
    ov::LogSink previousSink_;
};

TEST_F(NativeInterfaceTest, FindsAndCallsOnlyTheExactMethod)
{
    EXPECT_TRUE(native()->findStaticMethod("com/tavel/ovindo/Ovindo", "showChartBoostAd", "(I)V"));
    // Each of these three lookups differs from the registered method in just one part: signature,
    // class, then name.
    EXPECT_FALSE(native()->findStaticMethod("com/tavel/ovindo/Ovindo", "showChartBoostAd", "()V"));
    EXPECT_FALSE(native()->findStaticMethod("com/tavel/ovindo/Other", "showChartBoostAd", "(I)V"));
    EXPECT_FALSE(native()->findStaticMethod("com/tavel/ovindo/Ovindo", "showVideo", "(I)V"));

    EXPECT_TRUE(native()->callStaticVoidMethod("com/tavel/ovindo/Ovindo", "showChartBoostAd", "(I)V", -1));
    // Calling an unregistered method returns false without a log line, unlike the argument
    // mismatches in the next test.
    EXPECT_FALSE(native()->callStaticVoidMethod("ads/AdsMgr", "showVideo", "()V"));
    EXPECT_EQ(received_, std::vector<int>{-1});
    EXPECT_TRUE(logLines_.empty());
}

TEST_F(NativeInterfaceTest, ArgumentsThatDoNotFitTheSignatureAreRefused)
{
    // The four refusals are too few arguments, a wrong type, too many, and a bool where an int is
    // due: `true` is not turned into 1. Each one logs a line and none reaches the handler.
    EXPECT_FALSE(native()->callStaticVoidMethod("com/tavel/ovindo/Ovindo", "showChartBoostAd", "(I)V"));
    EXPECT_FALSE(native()->callStaticVoidMethod("com/tavel/ovindo/Ovindo", "showChartBoostAd", "(I)V", "text"));
    EXPECT_FALSE(native()->callStaticVoidMethod("com/tavel/ovindo/Ovindo", "showChartBoostAd", "(I)V", 1, 2));
    EXPECT_FALSE(native()->callStaticVoidMethod("com/tavel/ovindo/Ovindo", "showChartBoostAd", "(I)V", true));
    EXPECT_TRUE(received_.empty());
    EXPECT_EQ(logLines_.size(), 4u);
}

TEST_F(NativeInterfaceTest, RegistrationNeedsAVoidSignature)
{
    auto nothing = [](const std::vector<NativeArgument>&) {};
    // The first signature parses but returns an int; the second does not parse at all. Both are
    // refused.
    EXPECT_FALSE(backend_->registerStaticMethod("ads/AdsMgr", "showVideo", "()I", nothing));
    EXPECT_FALSE(backend_->registerStaticMethod("ads/AdsMgr", "showVideo", "(", nothing));
    EXPECT_TRUE(backend_->registerStaticMethod("ads/AdsMgr", "log", "(Ljava/lang/String;ZF)V", nothing));
    // The double literal 0.5 is accepted for the F parameter.
    EXPECT_TRUE(native()->callStaticVoidMethod("ads/AdsMgr", "log", "(Ljava/lang/String;ZF)V", "hi", false, 0.5));
    // Removal goes by class name, so the fixture's own method must survive it.
    backend_->unregisterClass("ads/AdsMgr");
    EXPECT_FALSE(native()->findStaticMethod("ads/AdsMgr", "log", "(Ljava/lang/String;ZF)V"));
    EXPECT_TRUE(native()->findStaticMethod("com/tavel/ovindo/Ovindo", "showChartBoostAd", "(I)V"));
}

TEST(NativeInterfaceWithoutHost, NothingIsFoundOrCalled)
{
    // With no backend, lookups and calls simply return false.
    NativeInterface::getInstance()->setBackend(nullptr);
    EXPECT_FALSE(NativeInterface::getInstance()->findStaticMethod("ads/AdsMgr", "showVideo", "()V"));
    EXPECT_FALSE(NativeInterface::getInstance()->callStaticVoidMethod("ads/AdsMgr", "showVideo", "()V"));
}

} // namespace
