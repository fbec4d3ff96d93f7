/*
 * Forwards the two ad requests to static methods of one host class through a shared helper, which
 * looks each method up before calling it.
 */
#include "bridge/__Platform.h"

#include "platform/NativeInterface.h"

namespace {

const char* const kAdsClass = "ads/AdsMgr";
const char* const kShowVideo = "showVideo";
const char* const kShowInterstitial = "showInterstitial";
// JNI notation for no arguments and no return value; lookup and call must use the same signature.
const char* const kNoArgumentsSignature = "()V";

void callHostIfPresent(const char* className, const char* methodName)
{
    ov::NativeInterface* host = ov::NativeInterface::getInstance();
    if (host->findStaticMethod(className, methodName, kNoArgumentsSignature))
        host->callStaticVoidMethod(className, methodName, kNoArgumentsSignature);
}

} // namespace

void __Platform::showVideoAd() { callHostIfPresent(kAdsClass, kShowVideo); }

void __Platform::showInterstitialAd() { callHostIfPresent(kAdsClass, kShowInterstitial); }
