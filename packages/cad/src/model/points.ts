import type { CadPoint } from "./types";

export const pt = (x: number, y: number): CadPoint => ({ x, y });
export const add = (p: CadPoint, q: CadPoint): CadPoint => ({ x: p.x + q.x, y: p.y + q.y });
export const sub = (p: CadPoint, q: CadPoint): CadPoint => ({ x: p.x - q.x, y: p.y - q.y });
export const scaleBy = (p: CadPoint, k: number): CadPoint => ({ x: p.x * k, y: p.y * k });
export const dist = (p: CadPoint, q: CadPoint): number => Math.hypot(p.x - q.x, p.y - q.y);
export const dot = (p: CadPoint, q: CadPoint): number => p.x * q.x + p.y * q.y;
export const cross = (p: CadPoint, q: CadPoint): number => p.x * q.y - p.y * q.x;
export const deg = (rad: number): number => (rad * 180) / Math.PI;
export const rad = (degrees: number): number => (degrees * Math.PI) / 180;

// Angle of q seen from p, in degrees (−180, 180].
export const angleOf = (p: CadPoint, q: CadPoint): number => deg(Math.atan2(q.y - p.y, q.x - p.x));

// A modulo whose result has the sign of the divisor.
export const mod = (a: number, n: number): number => ((a % n) + n) % n;

export const isFinitePoint = (p: CadPoint): boolean => Number.isFinite(p.x) && Number.isFinite(p.y);
