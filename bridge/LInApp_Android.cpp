/*
 * Forwards one integer to a static method of the Android host class, looking the method up first
 * so that a host without it gets a log line and no call.
 */
#include "bridge/LInApp_Android.h"

#include "core/Log.h"
#include "platform/NativeInterface.h"

namespace {

const char* const kHostClass = "com/tavel/ovindo/Ovindo";
const char* const kShowChartBoostAd = "showChartBoostAd";
const char* const kIntArgumentSignature = "(I)V";

} // namespace

void LInApp_Android::showChartBoostAd(int value)
{
    ov::NativeInterface* host = ov::NativeInterface::getInstance();
    if (host->findStaticMethod(kHostClass, kShowChartBoostAd, kIntArgumentSignature)) {
        ov::log("jni:我找到方法了");
        host->callStaticVoidMethod(kHostClass, kShowChartBoostAd, kIntArgumentSignature, value);
    } else {
        ov::log("jni:没有找到函数");
    }
    // Logged on both paths, so it does not prove that the host was called.
    ov::log("showChartBoostAd方法调用结束");
}
