// The editor's manual, topic by topic, in list order.

import type { HelpTopic } from "./helpTopic";

export const editingKeys: readonly (readonly [string, string])[] = [
  ["Ctrl/Cmd + C", "Copy the selected instruction or network"],
  ["Ctrl/Cmd + X", "Cut"],
  ["Ctrl/Cmd + V", "Paste"],
  ["Ctrl/Cmd + D", "Duplicate the selected network"],
  ["Ctrl/Cmd + Z", "Undo"],
  ["Ctrl/Cmd + Shift + Z", "Redo"],
  ["Delete", "Delete what is selected"],
  ["Escape", "Clear the selection and the insertion point"],
  ["A / S / D", "Insert a contact, a closed contact, a coil"],
  ["B", "Branch around the selection"],
  ["N", "New network"],
];

export const helpTopics: readonly HelpTopic[] = [
  {
    id: "start",
    title: "Getting started",
    summary: "Draw a rung, download it to the controller, and run it.",
    keywords: ["begin", "first", "new", "how"],
    body: [
      {
        kind: "p",
        text: "This is a ladder logic editor with a simulated controller beside it. You draw rungs on the canvas, send them to the controller and watch them run, with switches for the inputs and lamps for the outputs, without any hardware.",
      },
      {
        kind: "steps",
        items: [
          "Open a worked example, or start a New program.",
          "Drag an instruction from Instructions into a rung, or click one to insert it at the insertion point.",
          "Double-click the instruction to give it a tag name.",
          "In I/O and tags, tick input or output on each tag that is wired to the field.",
          "Press Compile. The results appear in Messages.",
          "Press Download to transfer the program into the controller.",
          "Press Simulate and operate the switches to see the rungs come alive.",
        ],
      },
      {
        kind: "note",
        text: "Opening a worked example gives you a copy. Change it as much as you like, the original stays as it was.",
      },
    ],
  },
  {
    id: "screen",
    title: "The screen",
    summary: "What each panel is for, and how to close, resize and restore them.",
    keywords: ["layout", "panel", "window", "view", "dock", "resize", "close"],
    body: [
      {
        kind: "list",
        items: [
          "Project tree: the routines of the program and its tag table.",
          "Instructions: contacts, coils, timers, counters, compare and maths, ready to drag onto a rung.",
          "Ladder canvas: the rungs themselves. It is always present and cannot be closed.",
          "I/O and tags: a switch for every input, a lamp for every output, and a card per tag.",
          "Messages: compile results, warnings, errors and what the controller reported.",
          "Simulator: the controller's front plate, its inputs and outputs, and the field wiring.",
        ],
      },
      {
        kind: "p",
        text: "Closing a panel sends it to the strip along the bottom of the window; click it there to bring it back. Drag the edge of a panel to resize it, within limits. View → Reset layout puts every panel back where it started.",
      },
      { kind: "note", text: "The layout is remembered on this computer." },
    ],
  },
  {
    id: "project-tree",
    title: "The project tree",
    summary: "Routines, tags and the simulator, and what right-clicking gives you.",
    keywords: ["routine", "jsr", "tree", "main"],
    body: [
      {
        kind: "p",
        text: "A routine is a page of logic. Main is the entry point: the controller runs it every scan, and it cannot be deleted. Any other routine runs only when a JSR in a running rung calls it by name.",
      },
      {
        kind: "list",
        items: [
          "Right-click a routine to open, rename, pop out or delete it.",
          "Right-click the panel to add a routine or open the tag table in its own window.",
        ],
      },
    ],
  },
  {
    id: "rungs",
    title: "Networks and rungs",
    summary: "How a rung is read, and how to add, reorder and comment one.",
    keywords: ["rung", "network", "order", "scan"],
    body: [
      {
        kind: "p",
        text: "A rung reads from left to right: conditions on the left, outputs on the right, and power flowing from the left rail through every condition that is true.",
      },
      {
        kind: "p",
        text: "Networks run from top to bottom on every scan. Their order decides whether a value written in one network is seen by a later one in the same scan, or by an earlier one only on the next scan.",
      },
      {
        kind: "list",
        items: [
          "Drag a network by its header to reorder it.",
          "Right-click a network for insert, duplicate and delete.",
          "Click the pencil in its header to give it a comment.",
        ],
      },
    ],
  },
  {
    id: "branches",
    title: "Branches",
    summary: "Parallel paths, the OR in ladder logic.",
    keywords: ["branch", "parallel", "or", "seal", "latch"],
    body: [
      {
        kind: "p",
        text: "Instructions in series are an AND: every one must be true. A branch is an OR: power passes when any of its legs is true.",
      },
      {
        kind: "p",
        text: "The classic branch is the seal-in: a Start button with the motor's own contact in parallel, so the motor keeps running after Start is released, until Stop opens the rung.",
      },
      {
        kind: "steps",
        items: [
          "Click the gap where the branch should start, then the gap where it should end, or select instructions and press the Branch button.",
          "Move a branch's edges with the arrows at its ends.",
          "Remove a branch with its contents, or remove it and keep the contacts in series.",
        ],
      },
      { kind: "note", text: "Removing the branch and keeping the contacts is usually what you want." },
    ],
  },
  {
    id: "editing",
    title: "Moving, copying and selecting",
    summary: "Drag instructions between rungs, multi-select, cut, copy and paste.",
    keywords: ["drag", "move", "copy", "paste", "select", "delete"],
    body: [
      {
        kind: "p",
        text: "Drag an instruction to any gap, in its own rung or another one; a coil always goes to the output rail. Ctrl-click or Cmd-click adds instructions to the selection, and right-click offers what can be done with them.",
      },
      { kind: "keys", items: editingKeys },
    ],
  },
  {
    id: "tags",
    title: "Tags and I/O",
    summary: "Naming signals, and wiring them to switches and lamps.",
    keywords: ["tag", "input", "output", "bool", "int", "timer", "counter", "address"],
    body: [
      {
        kind: "p",
        text: "A tag is a named signal that instructions read and write. There are four types: BOOL is on or off, INT is a whole number, TIMER holds a timer's preset, accumulated time and flags, and COUNTER the same for a count.",
      },
      {
        kind: "list",
        items: [
          "Tick input and the tag gets a switch on the simulator.",
          "Tick output and it gets a lamp.",
          "The device type decides how the switch behaves: a pushbutton is momentary, a selector latches.",
        ],
      },
      {
        kind: "note",
        text: "Stop buttons are wired normally closed, so the input sits at 1 until the button is pressed. Choose Pushbutton (NC) as the device and look at the Wiring view to see why.",
      },
    ],
  },
  {
    id: "addressing",
    title: "Addresses",
    summary: "I0.0, Q0.1, M0.0, T0, which terminal a signal is actually on.",
    keywords: ["address", "addressing", "terminal", "I0.0", "Q0.0", "byte", "bit", "M0.0", "IW", "QW", "MW"],
    body: [
      {
        kind: "p",
        text: "The tag name is what the program calls a signal; the address is where it lives on the controller. The same tag can move to another terminal without a change to the logic.",
      },
      {
        kind: "list",
        items: [
          "I0.0 to I0.7: the eight digital input terminals.",
          "Q0.0 to Q0.5: the six digital output terminals.",
          "M0.0 upwards: internal memory bits, not wired anywhere.",
          "IW64 and IW66: the two analog inputs; QW80: the analog output.",
          "MW0, MW2 and up: internal number words.",
          "T0 upwards for timers, C0 upwards for counters.",
        ],
      },
      {
        kind: "p",
        text: "In I0.3 the 0 is the byte and the 3 is the bit. A byte has eight bits, 0 to 7, so I0.7 is followed by I1.0. Words are two bytes wide, so word addresses step by two: MW0, MW2, MW4.",
      },
      {
        kind: "p",
        text: "New tags get an address automatically. The Address column checks what you type and refuses an address with the reason. Ticking input or output moves a tag to that area, and the Wiring view shows which terminal each one is on.",
      },
      { kind: "note", text: "This controller has eight inputs. A ninth input would need an expansion module." },
    ],
  },
  {
    id: "members",
    title: "Timer and counter members",
    summary: "T1.PRE, T1.ACC and T1.DN: addressing the parts of a timer.",
    keywords: ["pre", "acc", "dn", "preset", "accumulated", "done", "member"],
    body: [
      {
        kind: "list",
        items: [
          "PRE: the preset, in milliseconds for a timer, a count for a counter.",
          "ACC: the accumulated time or count.",
          "DN: done, set when ACC reaches PRE.",
          "TT: timing, set while a timer is running.",
          "EN: enabled, set while the rung is true.",
        ],
      },
      {
        kind: "p",
        text: "PRE and ACC can be written, for example MOV 5000 into T1.PRE to change a dwell time. Writing the bare timer name is refused, and so is writing DN, TT or EN: the instruction owns those.",
      },
    ],
  },
  {
    id: "instructions",
    title: "Instruction reference",
    summary: "Every instruction, what it does and when to use it.",
    keywords: ["instruction", "reference", "list"],
    body: [
      {
        kind: "p",
        text: "Each card shows the symbol as it sits on the rung, a picture of its behaviour, its operands, an example and the mistake people make with it. The cards are grouped as in the Instructions panel: bit logic, timing and counting, comparison, move and maths, and program flow.",
      },
      { kind: "instructions", group: "Bit" },
      { kind: "instructions", group: "Timer/Counter" },
      { kind: "instructions", group: "Compare" },
      { kind: "instructions", group: "Move/Math" },
      { kind: "instructions", group: "Program" },
    ],
  },
  {
    id: "transfer",
    title: "Compile, Download and Upload",
    summary: "Getting your program into the controller, and reading it back.",
    keywords: ["compile", "download", "upload", "plc", "transfer", "build"],
    body: [
      {
        kind: "list",
        items: [
          "Compile checks the program without running it. Warnings are listed in Messages and do not stop a download.",
          "Download sends the program from the editor to the PLC.",
          "Upload reads the program held in the controller back into the editor.",
        ],
      },
      {
        kind: "note",
        text: "What is on screen and what is in the controller differ until you download again; the PLC lamp on the toolbar shows it.",
      },
    ],
  },
  {
    id: "simulator",
    title: "The simulator",
    summary: "Running the program, operating the I/O, and seeing how it is wired.",
    keywords: ["simulate", "run", "scan", "wiring", "panel", "io"],
    body: [
      {
        kind: "p",
        text: "Simulate runs the program in a loop of scans, exactly as a controller does: read the inputs, solve the rungs from top to bottom, write the outputs, and start again.",
      },
      {
        kind: "list",
        items: [
          "The scan rate on the toolbar sets how often a scan runs.",
          "The Panel view shows the controls as they sit on the enclosure; the Wiring view shows how each device is connected.",
          "Pushbuttons are momentary, selectors latch, sensors toggle on each click.",
        ],
      },
    ],
  },
  {
    id: "messages",
    title: "The Messages panel",
    summary: "Compile results, warnings, errors and runtime faults, with history.",
    keywords: ["message", "error", "warning", "output", "log", "compile"],
    body: [
      {
        kind: "p",
        text: "Everything the editor and the controller report is logged here with the time it happened: errors, warnings such as a rung with no output or two coils on one tag, and information.",
      },
      {
        kind: "note",
        text: "A message repeated scan after scan collapses into one row with a count, so one fault cannot flood the log.",
      },
    ],
  },
  {
    id: "saving",
    title: "Saving, export and import",
    summary: "Your work saves itself; export a file to keep or share it.",
    keywords: ["save", "autosave", "export", "import", "backup"],
    body: [
      {
        kind: "p",
        text: "Your work saves itself a moment after you stop editing. The indicator beside the project name says which of three things is true: Saving, Unsaved changes, or Saved.",
      },
      {
        kind: "steps",
        items: [
          "File → Export project writes a .json file to your computer.",
          "File → Import project reads one back, in place of the program on screen after you confirm.",
        ],
      },
      { kind: "note", text: "An exported file is yours to keep. It does not expire." },
    ],
  },
  {
    id: "troubleshooting",
    title: "When something does not work",
    summary: "The handful of things that catch nearly everybody.",
    keywords: ["problem", "help", "stuck", "not working", "broken", "why"],
    body: [
      {
        kind: "list",
        items: [
          "The rung does nothing: the controller shows PLC EMPTY, or you have edited since the last download. Download again.",
          "The output never comes on: its tag is not ticked as an output.",
          "The stop button stops everything: a normally-closed button sits at 1, so examine it with XIC, not XIO.",
          "The timer never finishes: presets are in milliseconds, so 5 seconds is 5000.",
          "Two coils on one tag: the last rung wins, every scan.",
          "The motor turns on and off with the button: there is no seal-in branch around Start.",
        ],
      },
    ],
  },
];
