// The choice of what an input or output tag is wired to: output devices for an
// output, input devices otherwise; a tag without one shows its default.

import {
  type FieldDevice,
  type LadderTag,
  defaultDevice,
  deviceLabels,
  inputDevices,
  outputDevices,
} from "@kirv/ladder";

export function DeviceSelect({
  tag,
  label,
  title,
  className,
  disabled,
  onChange,
}: {
  tag: LadderTag;
  label: string;
  title?: string;
  className: string;
  disabled?: boolean;
  onChange: (device: FieldDevice) => void;
}) {
  return (
    <select
      aria-label={label}
      title={title}
      disabled={disabled}
      className={className}
      value={tag.device ?? defaultDevice(tag)}
      onChange={(event) => onChange(event.target.value as FieldDevice)}
    >
      {(tag.isOutput ? outputDevices : inputDevices).map((d) => (
        <option key={d} value={d}>
          {deviceLabels[d]}
        </option>
      ))}
    </select>
  );
}
