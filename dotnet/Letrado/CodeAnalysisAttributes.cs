#if !NET5_0_OR_GREATER
// The attributes the compiler reads for nullable flow and for locals left
// unzeroed, which .NET Standard 2.0 lacks: the compiler honours them
// declared here.
namespace System.Diagnostics.CodeAnalysis
{
    [AttributeUsage(AttributeTargets.Parameter)]
    sealed class NotNullWhenAttribute : Attribute
    {
        public NotNullWhenAttribute(bool returnValue) => ReturnValue = returnValue;

        public bool ReturnValue { get; }
    }
}

namespace System.Runtime.CompilerServices
{
    [AttributeUsage(AttributeTargets.Module | AttributeTargets.Class | AttributeTargets.Struct |
        AttributeTargets.Constructor | AttributeTargets.Method, Inherited = false)]
    sealed class SkipLocalsInitAttribute : Attribute
    {
    }
}
#endif
