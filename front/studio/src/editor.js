// The text editor (CodeMirror): line numbers, undo, search, the line of a
// problem marked, and beside each colour a row names (its starting colour
// and every {N}) a swatch of that colour on the viewer's screen.
import { defaultKeymap, history, historyKeymap, indentWithTab } from '@codemirror/commands';
import { highlightSelectionMatches, search, searchKeymap } from '@codemirror/search';
import { EditorSelection, EditorState, StateEffect, StateField } from '@codemirror/state';
import {
  Decoration, EditorView, ViewPlugin, WidgetType, drawSelection, highlightActiveLine,
  highlightActiveLineGutter, keymap, lineNumbers,
} from '@codemirror/view';

class Swatch extends WidgetType {
  constructor(colour, number) {
    super();
    this.colour = colour;
    this.number = number;
  }

  eq(other) {
    return other.colour === this.colour;
  }

  toDOM() {
    const swatch = document.createElement('span');
    swatch.className = 'swatch';
    swatch.style.background = this.colour;
    swatch.title = `colour ${this.number}`;
    swatch.setAttribute('aria-hidden', 'true');
    return swatch;
  }
}

// A row's starting colour ("B 15|") and its colour tags ("{14}", not "{{").
const COLOURS = /^[A-Za-z] +(\d{1,3})\||\{\{|\{(\d{1,3})\}/gm;

function swatches(palette) {
  const build = (view) => {
    const marks = [];
    for (const { from, to } of view.visibleRanges) {
      const text = view.state.doc.sliceString(from, to);
      for (const match of text.matchAll(COLOURS)) {
        const number = Number(match[1] ?? match[2]);
        if (match[0] === '{{' || !(number < 256)) continue;
        const at = from + match.index + match[0].length;
        marks.push(Decoration.widget({ widget: new Swatch(palette[number], number), side: 1 })
          .range(at));
      }
    }
    return Decoration.set(marks, true);
  };
  return ViewPlugin.define((view) => ({
    decorations: build(view),
    update(update) {
      if (update.docChanged || update.viewportChanged) this.decorations = build(update.view);
    },
  }), { decorations: (plugin) => plugin.decorations });
}

// The lines that have a problem, marked.
const setProblemLines = StateEffect.define();
const problemLines = StateField.define({
  create: () => Decoration.none,
  update(marks, transaction) {
    marks = marks.map(transaction.changes);
    for (const effect of transaction.effects) {
      if (!effect.is(setProblemLines)) continue;
      const doc = transaction.state.doc;
      marks = Decoration.set(effect.value.filter((line) => line >= 1 && line <= doc.lines)
        .map((line) => Decoration.line({ class: 'cm-problem-line' }).range(doc.line(line).from)),
      true);
    }
    return marks;
  },
  provide: (field) => EditorView.decorations.from(field),
});

export class Editor {
  // parent: where the editor goes. onChange(path, text) hears every edit.
  constructor(parent, palette, onChange) {
    this.path = null;
    this.onChange = onChange;
    this.states = new Map();  // path -> EditorState, so each file keeps its own undo
    this.extensions = [
      lineNumbers(),
      highlightActiveLineGutter(),
      history(),
      drawSelection(),
      highlightActiveLine(),
      highlightSelectionMatches(),
      search({ top: true }),
      keymap.of([...defaultKeymap, ...historyKeymap, ...searchKeymap, indentWithTab]),
      swatches(palette),
      problemLines,
      EditorView.theme({}, { dark: true }),
      EditorView.updateListener.of((update) => {
        if (update.docChanged && this.path) {
          this.onChange(this.path, update.state.doc.toString());
        }
      }),
    ];
    this.view = new EditorView({ parent });
  }

  // Shows the file at path with text, the caret at caret (an offset).
  open(path, text, caret = 0) {
    if (this.path) this.states.set(this.path, this.view.state);
    let state = this.states.get(path);
    if (!state || state.doc.toString() !== text) {
      state = EditorState.create({
        doc: text,
        selection: EditorSelection.cursor(Math.min(caret, text.length)),
        extensions: [
          ...this.extensions,
          EditorView.contentAttributes.of({ 'aria-label': path }),
        ],
      });
    }
    this.path = path;
    this.view.setState(state);
  }

  // Forgets every file's state: another pack is open.
  reset() {
    this.states.clear();
    this.path = null;
  }

  caret() {
    return this.view.state.selection.main.head;
  }

  // Puts the caret at line and column (1-based; column in characters) and
  // shows it.
  goTo(line, column = 1) {
    const doc = this.view.state.doc;
    const target = doc.line(Math.max(1, Math.min(line, doc.lines)));
    const offset = Math.min(target.from + Math.max(0, column - 1), target.to);
    this.view.dispatch({ selection: { anchor: offset }, scrollIntoView: true });
    this.view.focus();
  }

  markLines(lines) {
    this.view.dispatch({ effects: setProblemLines.of(lines) });
  }

  focus() {
    this.view.focus();
  }
}
