// scripts/setup on a bare machine: it installs what the build and the tests need (the `file`
// program among them, which CPack uses for the package's dependencies), runs apt-get as it is
// when it is root (a bare root has no sudo), goes through sudo otherwise, and says plainly when
// it needs root and sudo is missing. dpkg-query, apt-get, sudo and id are stand-ins that log.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

struct Machine {
    bool root = false;
    bool sudo = false;
    bool everythingInstalled = false;
};

class SetupScript : public ::testing::Test {
protected:
    // Runs the script on a PATH of stand-ins only; apt-get's and sudo's calls go to "calls".
    test::ProgramRun run(const Machine& machine) {
        const std::string bin = folder_.file("bin");
        std::filesystem::create_directories(bin);
        tool(bin + "/id", std::string("echo ") + (machine.root ? "0" : "1000"));
        tool(bin + "/dpkg-query", machine.everythingInstalled ? "printf 'install ok installed'" : "exit 1");
        tool(bin + "/apt-get", "echo \"apt-get $*\" >> '" + calls() + "'");
        if (machine.sudo) tool(bin + "/sudo", "echo \"sudo\" >> '" + calls() + "'; \"$@\"");
        std::filesystem::create_symlink("/usr/bin/grep", bin + "/grep");
        test::ProgramSetup setup;
        setup.setEnv = {{"PATH", bin}};
        return test::runProgram("/bin/bash", {std::string(SHAMBLE_SOURCE_DIR) + "/scripts/setup"}, setup);
    }
    std::string calls() const { return folder_.file("calls"); }
    std::string callLog() const {
        std::ifstream in(calls());
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    static void tool(const std::string& path, const std::string& body) {
        std::ofstream(path) << "#!/bin/bash\n" << body << "\n";
        ::chmod(path.c_str(), 0755);
    }
    test::TempFolder folder_;
};

TEST_F(SetupScript, RootWithoutSudoInstallsEverythingWithTheFileProgram) {
    const test::ProgramRun r = run({.root = true, .sudo = false});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string log = callLog();
    EXPECT_EQ(log.find("sudo"), std::string::npos) << log;
    EXPECT_NE(log.find("apt-get update"), std::string::npos) << log;
    const std::size_t install = log.find("apt-get install");
    ASSERT_NE(install, std::string::npos) << log;
    const std::string packages = log.substr(install) + " ";
    for (const char* needed : {" git ", " file ", " cmake ", " xvfb ", " desktop-file-utils ", " libgl1-mesa-dri "}) {
        EXPECT_NE(packages.find(needed), std::string::npos) << needed << " in " << packages;
    }
}

TEST_F(SetupScript, AnotherUserGoesThroughSudo) {
    const test::ProgramRun r = run({.root = false, .sudo = true});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::istringstream log(callLog());
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) lines.push_back(line.substr(0, line.find(' ', 8)));
    EXPECT_EQ(lines, (std::vector<std::string>{"sudo", "apt-get update", "sudo", "apt-get install"})) << callLog();
}

TEST_F(SetupScript, AnotherUserWithoutSudoIsToldToRunItAsRoot) {
    const test::ProgramRun r = run({.root = false, .sudo = false});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("needs root, and sudo is not installed"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(" file"), std::string::npos) << "names what is missing: " << r.err;
    EXPECT_EQ(callLog(), "") << "nothing is tried without root";
}

TEST_F(SetupScript, NothingMissingNeedsNeitherRootNorSudo) {
    const test::ProgramRun r = run({.root = false, .sudo = false, .everythingInstalled = true});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out + r.err, "");
    EXPECT_EQ(callLog(), "");
}

}  // namespace
