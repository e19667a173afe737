// Checks glTF files with the Khronos glTF validator and prints, per file, its
// counts of errors, warnings and infos, and each error. Exit status 1 when any file
// has an error or cannot be read, 2 for a bad command line.
//
//   node tools/gltf-validator/validate.js FILE.glb...
"use strict";
const fs = require("fs");
const path = require("path");
const validator = require("gltf-validator");

async function validate(file) {
  const bytes = new Uint8Array(fs.readFileSync(file));
  const report = await validator.validateBytes(bytes, {
    uri: path.basename(file),
    maxIssues: 100,
    // A .glb holds everything; nothing outside it is to be read.
    externalResourceFunction: (uri) => Promise.reject(new Error(`no external resources: ${uri}`)),
  });
  const issues = report.issues;
  console.log(`${file}: ${issues.numErrors} errors, ${issues.numWarnings} warnings, ` +
              `${issues.numInfos} infos`);
  for (const message of issues.messages) {
    if (message.severity === 0) console.log(`  error ${message.code} at ${message.pointer}: ${message.message}`);
  }
  return issues.numErrors === 0;
}

async function main() {
  const files = process.argv.slice(2);
  if (files.length === 0) {
    console.error("usage: node validate.js FILE.glb...");
    process.exit(2);
  }
  let clean = true;
  for (const file of files) {
    try {
      clean = (await validate(file)) && clean;
    } catch (error) {
      console.log(`${file}: cannot be validated: ${error.message}`);
      clean = false;
    }
  }
  process.exit(clean ? 0 : 1);
}

main();
