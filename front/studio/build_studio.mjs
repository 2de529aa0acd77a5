// Makes studio.html: the studio's scripts (src/) bundled by esbuild with the
// libraries npm installed, and everything the page needs put inside it, so
// that it works from a file: URL with nothing beside it:
//   - the studio's compiler module (its WebAssembly inside its JavaScript);
//   - the page template (which holds the viewer's program, run for the
//     preview and filled for "Export web page") and INFOVIEW.EXE;
//   - the example pack (the built-in pack's sources);
//   - the licence notices of everything in the file.
//
// node build_studio.mjs --npm DIR --page-template FILE --exe FILE --compiler FILE
//                       --example DIR --licence FILE --output studio.html
import { createRequire } from 'node:module';
import { readFileSync, readdirSync, renameSync, writeFileSync } from 'node:fs';
import { dirname, join, relative, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';

const here = dirname(fileURLToPath(import.meta.url));
const { values: options } = parseArgs({
  options: Object.fromEntries(['npm', 'page-template', 'exe', 'compiler', 'example', 'licence',
                               'output'].map((name) => [name, { type: 'string' }])),
});
for (const [name, value] of Object.entries(options)) {
  if (!value) throw new Error(`build_studio.mjs: --${name} is missing`);
}

const esbuild = createRequire(join(options.npm, 'package.json'))('esbuild');

// The example pack: every file of the built-in pack's folder.
function packFiles(folder, under = '') {
  const files = [];
  for (const entry of readdirSync(join(folder, under), { withFileTypes: true })) {
    const name = under ? `${under}/${entry.name}` : entry.name;
    if (entry.isDirectory()) {
      files.push(...packFiles(folder, name));
    } else if (/\.(txt|png)$/.test(entry.name)) {
      files.push({ name, base64: readFileSync(join(folder, name)).toString('base64') });
    }
  }
  return files.sort((a, b) => (a.name < b.name ? -1 : 1));
}

const pageTemplate = readFileSync(options['page-template'], 'utf8');
const assets = {
  pageTemplate,
  exeTemplate: readFileSync(options.exe).toString('base64'),
  examplePack: packFiles(options.example),
};

const bundle = await esbuild.build({
  entryPoints: [join(here, 'src', 'main.js')],
  bundle: true,
  format: 'iife',
  minify: true,
  target: 'es2022',
  write: false,
  metafile: true,
  legalComments: 'none',
  nodePaths: [join(options.npm, 'node_modules')],
  logLevel: 'warning',
  plugins: [{
    name: 'studio-assets',
    setup(build) {
      build.onResolve({ filter: /^studio:assets$/ }, () => ({ path: 'assets', namespace: 'studio' }));
      build.onLoad({ filter: /.*/, namespace: 'studio' }, () => ({
        contents: Object.entries(assets)
          .map(([name, value]) => `export const ${name} = ${JSON.stringify(value)};`).join('\n'),
        loader: 'js',
      }));
    },
  }],
});
const script = bundle.outputFiles[0].text;

// The notices: the project's licence, those the page template carries
// (emscripten's runtime, in the compiler module too) and those of every npm
// package the bundle took code from.
const escape = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const unescape = (text) => text.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&amp;/g, '&');
const templateNotices = /<pre id="notices" hidden>\n([\s\S]*?)<\/pre>/.exec(pageTemplate);
if (!templateNotices) throw new Error('build_studio.mjs: the page template carries no notices');
const packages = new Map();
for (const input of Object.keys(bundle.metafile.inputs)) {
  const match = /node_modules[\\/]((?:@[^\\/]+[\\/])?[^\\/]+)[\\/]/.exec(input);
  if (match) packages.set(match[1].split(sep).join('/'), dirname(input));
}
let notices = readFileSync(options.licence, 'utf8') + '\n' + unescape(templateNotices[1]);
notices += '\nThe studio also contains these JavaScript libraries, under the notices that follow:\n' +
           `${[...packages.keys()].sort().join(', ')}.\n\n`;
for (const name of [...packages.keys()].sort()) {
  const folder = join(options.npm, 'node_modules', name);
  const manifest = JSON.parse(readFileSync(join(folder, 'package.json'), 'utf8'));
  const licence = readdirSync(folder).find((file) => /^(licen[cs]e|copying)(\.|$)/i.test(file));
  if (!licence) throw new Error(`build_studio.mjs: ${name} has no licence file`);
  notices += `---- ${name} ${manifest.version} (${manifest.license}) ----\n` +
             `${readFileSync(join(folder, licence), 'utf8').trim()}\n\n`;
}

const compiler = readFileSync(options.compiler, 'utf8');
const style = readFileSync(join(here, 'studio.css'), 'utf8');
for (const [name, text] of [['the compiler module', compiler], ['the bundle', script]]) {
  if (/<\/script/i.test(text)) throw new Error(`build_studio.mjs: ${name} holds </script`);
}

let page = readFileSync(join(here, 'studio.html'), 'utf8');
const parts = {
  '<link rel="stylesheet" href="studio.css">': `<style>\n${style}</style>`,
  '<script src="studio-compiler.js"></script>': `<script>\n${compiler}</script>`,
  '<script src="studio.js"></script>': `<script>\n${script}</script>`,
  '<pre id="notices" hidden></pre>': `<pre id="notices" hidden>\n${escape(notices)}</pre>`,
};
for (const [place, text] of Object.entries(parts)) {
  if (page.split(place).length !== 2) throw new Error(`build_studio.mjs: studio.html has no ${place}`);
  page = page.replace(place, () => text);
}
writeFileSync(`${options.output}.tmp`, page);
renameSync(`${options.output}.tmp`, options.output);
console.log(`${relative(process.cwd(), options.output)}: ${page.length} bytes`);
